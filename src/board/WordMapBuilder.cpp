#include "board/WordMapBuilder.h"

#include "board/GridBuilder.h"
#include "platform/Loop.h"
#include "progression/CurrentGameData.h"

WordMapBuilder::WordMapBuilder() : LayoutGenerator(CurrentGameData::gameData) {
    DefineOperation("AutoBuildForPlayer", [this] { AutoBuildForPlayer(); });
    DefineOperation("ReAutoBuild", [this] { ReAutoBuild(); });
    DefineOperation("InitialThemeWordList", [this] { InitialThemeWordList(); });
    DefineOperation("InsertWord", [this] { InsertWord(); });
    DefineOperation("AutoBuild", [this] { AutoBuild(); });
    DefineOperation("ChangePos", [this] { ChangePos(); });
    DefineOperation("BackToLastStep", [this] { BackToLastStep(); });
    DefineOperation("InsertToSeparate", [this] { InsertToSeparate(); });
    DefineOperation("ResetWordMap", [this] { ResetWordMap(); });
    DefineOperation("SaveWordMap", [this] { SaveWordMap(); });
    DefineOperation("UpdateWordInfoUI", [this] { UpdateWordInfoUI(); });
}

void WordMapBuilder::AutoBuildForPlayer() {
    Rebuild(CurrentGameData::themeWordListRemain);
}

void WordMapBuilder::LayOutForPlayer() {
    BuildLayout(CurrentGameData::themeWordListRemain);
}

void WordMapBuilder::BuildLaidOut() {
    ClearBoard();
    BuildBoard();
}

GridBuilder* WordMapBuilder::Board() {
    if (gridBuilderScr == nullptr && Loop::HasCurrent()) {
        gridBuilderScr = Loop::Current().FindObjectOfType<GridBuilder>();
    }
    return gridBuilderScr;
}

void WordMapBuilder::ClearBoard() {
    if (GridBuilder* board = Board()) {
        board->ClearPreBuild();
    }
}

void WordMapBuilder::BuildBoard() {
    if (GridBuilder* board = Board()) {
        board->BuidlGrid();
    }
}
