#include "BoardTest.h"

#include "board/LevelData.h"
#include "level/LevelLayout.h"
#include "progression/ChapterBuilder.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"

#include <gtest/gtest.h>

using board_testing::BoardTest;

// The game's loader reads the running edition into the one running record and
// keeps the tables it needed for the rest of the run.
TEST_F(BoardTest, ReadEditLevelMakesTheLoadedLevelTheRunningOne) {
    CurrentGameData loader;
    GameManager::Instance().languageType = 4;
    loader.ReadEditLevel(1);
    EXPECT_EQ(CurrentGameData::gameData.theme, "Creation");
    EXPECT_EQ(CurrentGameData::gameData.level, 1);
    EXPECT_EQ(CurrentGameData::themeWordListRemain.size(), CurrentGameData::gameData.themeWordList.size());
    EXPECT_EQ(loader.gameDataTem.theme, "Creation");
    EXPECT_TRUE(LevelData::data.empty());

    GameManager::Instance().languageType = 0;
    loader.ReadEditLevel(2); // malformed asset: from the level tables and the chapter table
    const LevelRecord& record = CurrentGameData::gameData;
    EXPECT_EQ(record.theme, "Night");
    EXPECT_EQ(record.mapSize, (Vector2Int{6, 7}));
    EXPECT_FALSE(LevelData::data.empty());
    EXPECT_FALSE(ChapterBuilder::chapter.empty());
    ASSERT_EQ(CurrentGameData::themeWordListRemain.size(), 2u);
    EXPECT_EQ(CurrentGameData::themeWordListRemain[1].word, "MOON");
    std::string why;
    EXPECT_TRUE(LevelLayout::Check(record, why)) << why;
}
