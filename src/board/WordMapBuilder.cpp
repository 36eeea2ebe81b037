/*
 * Lays out a level's remaining words for the player and puts the result on the scene's board.
 * PlayerOrder hands the inherited generator a working copy of the session's words, turned as the
 * last layout left them; KeepPlayerOrder must follow, as it writes the copy back in level order
 * and notes the turn in layoutOrderReversed. Without a session the generator gets the global list
 * itself and nothing is written back.
 */
#include "board/WordMapBuilder.h"

#include "board/GridBuilder.h"
#include "board/LevelSession.h"
#include "platform/Loop.h"
#include "progression/CurrentGameData.h"

#include <algorithm>
#include <string>
#include <vector>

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

namespace {
// Text alone is compared, so a direction set by the generator does not pass for a change of order.
std::vector<std::string> Words(const std::vector<ThemeWordObject>& list) {
    std::vector<std::string> words;
    for (const ThemeWordObject& word : list) {
        words.push_back(word.word);
    }
    return words;
}
} // namespace

std::vector<ThemeWordObject>& WordMapBuilder::PlayerOrder() {
    if (levelSession == nullptr) {
        return CurrentGameData::themeWordListRemain;
    }
    playerOrder_ = levelSession->remainingThemeWords;
    if (levelSession->layoutOrderReversed) {
        std::reverse(playerOrder_.begin(), playerOrder_.end());
    }
    playerOrderBefore_ = Words(playerOrder_);
    return playerOrder_;
}

void WordMapBuilder::KeepPlayerOrder() {
    if (levelSession == nullptr) {
        return;
    }
    // Each attempt of the generator reverses its list: an odd number of them turned the order.
    if (Words(playerOrder_) != playerOrderBefore_) {
        levelSession->layoutOrderReversed = !levelSession->layoutOrderReversed;
    }
    // The words as laid out (the generator sets their direction) go back in the level's order.
    std::vector<ThemeWordObject> laidOut = playerOrder_;
    // With A, B, C handed out and C, B, A left, the flag has just turned true and the list is
    // turned back: the session holds A, B, C again, and the next layout starts from C, B, A.
    if (levelSession->layoutOrderReversed) {
        std::reverse(laidOut.begin(), laidOut.end());
    }
    levelSession->remainingThemeWords = std::move(laidOut);
}

void WordMapBuilder::AutoBuildForPlayer() {
    Rebuild(PlayerOrder());
    KeepPlayerOrder();
}

void WordMapBuilder::LayOutForPlayer() {
    BuildLayout(PlayerOrder());
    KeepPlayerOrder();
}

void WordMapBuilder::BuildLaidOut() {
    ClearBoard();
    BuildBoard();
}

GridBuilder* WordMapBuilder::Board() {
    // A board that is not found leaves the pointer null, so the next call searches again.
    if (gridBuilder == nullptr && Loop::HasCurrent()) {
        gridBuilder = Loop::Current().FindObjectOfType<GridBuilder>();
    }
    return gridBuilder;
}

void WordMapBuilder::ClearBoard() {
    if (GridBuilder* board = Board()) {
        board->ClearPreBuild();
    }
}

void WordMapBuilder::BuildBoard() {
    if (GridBuilder* board = Board()) {
        board->BuildGrid();
    }
}
