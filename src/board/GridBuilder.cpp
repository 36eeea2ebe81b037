#include "board/GridBuilder.h"

#include "progression/CurrentGameData.h"

void GridBuilder::GridInit() {
    row = CurrentGameData::gameData.mapSize.y;
    column = CurrentGameData::gameData.mapSize.x;
}

void GridBuilder::BuidlGrid() {
    GridInit();
    totalLetters = static_cast<int>(CurrentGameData::gameData.letterList.size());
}

void GridBuilder::ClearPreBuild() {
    totalLetters = 0;
}
