/*
 * Rebuilds boards from words still to find, once by calling the builder directly and once through
 * the game's delayed call, and checks the running record that results.
 */
#include "BoardTest.h"

#include "board/GridBuilder.h"
#include "board/WordGame.h"
#include "board/WordMapBuilder.h"
#include "features/Sound.h"
#include "level/LevelLayout.h"
#include "platform/Node.h"
#include "progression/CurrentGameData.h"

#include <gtest/gtest.h>

using board_testing::BoardTest;
using board_testing::ClearInOrder;
using board_testing::UseLevel;

// The shuffle lays out the running level's remaining words, in the running record.
TEST_F(BoardTest, AutoBuildForPlayerLaysTheRemainingWordsIntoTheRunningRecord) {
    UseLevel({"SUN", "MOON", "STAR"}, 6, 6);
    // Takes out MOON, leaving word indexes 0 and 2 and 3 + 4 = 7 letters to lay out.
    CurrentGameData::themeWordListRemain.erase(CurrentGameData::themeWordListRemain.begin() + 1);
    WordMapBuilder builder;
    builder.AutoBuildForPlayer();
    const LevelRecord& record = CurrentGameData::gameData;
    EXPECT_EQ(record.letterList.size(), 7u);
    std::string why;
    EXPECT_TRUE(LevelLayout::Check(record, CurrentGameData::themeWordListRemain, why)) << why;
    // The reversed list puts STAR (2) in before SUN (0). Clearing goes the opposite way, so the
    // word laid last is removed first.
    EXPECT_EQ(builder.InsertionOrder(), (std::vector<int>{2, 0}));
    EXPECT_EQ(ClearInOrder(record, {0, 2}), "");
    // The list itself was reversed, as every build does.
    EXPECT_EQ(CurrentGameData::themeWordListRemain.front().word, "STAR");
}

TEST_F(BoardTest, CallAutoBuildRebuildsTheBoardInPlace) {
    Node* node = Node::Create("WordGame");
    auto* wordGame = node->AddComponent<WordGame>();
    node->AddComponent<WordMapBuilder>();
    auto* grid = Node::Create("Grid")->AddComponent<GridBuilder>();
    UseLevel({"SUN", "MOON"}, 6, 6);
    wordGame->Invoke("CallAutoBuild", 0.5);
    game.Seconds(0.45);
    // At 0.45 of the 0.5 seconds nothing may be built yet; the next 0.1 carries the clock past the
    // call.
    EXPECT_TRUE(CurrentGameData::gameData.letterList.empty());
    game.Seconds(0.1);
    EXPECT_EQ(Sound::Instance().playedClips, (std::vector<int>{13}));
    EXPECT_FALSE(GridBuilder::buildOrShuffle);
    // SUN and MOON give 3 + 4 = 7 letters, and the grid must agree with the record.
    EXPECT_EQ(grid->totalLetters, 7);
    EXPECT_EQ(GridBuilder::column, 6);
    EXPECT_EQ(CurrentGameData::gameData.letterList.size(), 7u);
}
