#include "BoardTest.h"

#include "board/GridBuilder.h"
#include "board/WordGame.h"
#include "board/WordMapBuilder.h"
#include "features/Sound.h"
#include "level/LayoutGenerator.h"
#include "level/LevelLayout.h"
#include "level/WordText.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <random>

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
    wordGame->gameManager = &GameManager::Instance();
    auto* sound = Node::Create("Sound")->AddComponent<Sound>();
    wordGame->sound = sound;
    node->AddComponent<WordMapBuilder>();
    auto* grid = Node::Create("Grid")->AddComponent<GridBuilder>();
    grid->gameManager = &GameManager::Instance();
    UseLevel({"SUN", "MOON"}, 6, 6);
    wordGame->Invoke("CallAutoBuild", 0.5);
    game.Seconds(0.45);
    EXPECT_TRUE(CurrentGameData::gameData.letterList.empty());
    game.Seconds(0.1);
    EXPECT_EQ(sound->playedClips, (std::vector<int>{13}));
    EXPECT_FALSE(grid->buildOrShuffle);
    EXPECT_EQ(grid->totalLetters, 7);
    EXPECT_EQ(grid->column, 6);
    EXPECT_EQ(CurrentGameData::gameData.letterList.size(), 7u);
}

// The running level outlives its level screen: a new level controller takes its record and its
// remaining words as they are, but none of the last screen's found words or layout order.
TEST_F(BoardTest, ANewLevelControllerKeepsTheRunningLevelButNoFoundWords) {
    UseLevel({"SUN", "MOON"}, 6, 6);
    LevelSession& running = CurrentGameData::runningLevel;
    running.foundWords = {"SUN"};
    running.foundBonusWords = {"sum"};
    running.layoutOrderReversed = true;
    running.remainingThemeWords.erase(running.remainingThemeWords.begin());
    auto* wordGame = Node::Create("WordGame")->AddComponent<WordGame>();
    wordGame->gameManager = &GameManager::Instance();
    EXPECT_EQ(&wordGame->session.record, &CurrentGameData::gameData);
    EXPECT_EQ(wordGame->session.RemainingWords(), std::vector<std::string>{"MOON"});
    EXPECT_TRUE(wordGame->session.foundWords.empty());
    EXPECT_TRUE(wordGame->session.foundBonusWords.empty());
    EXPECT_FALSE(wordGame->session.layoutOrderReversed);
}

// A tip's letters are carried to a new layout by reading each word from its first letter: in every
// layout the generator makes, lying or standing, reversed or not, that reading spells the word.
TEST_F(BoardTest, EveryLayoutReadsEachWordFromItsFirstLetter) {
    testing_support::LogCapture quiet; // long words make the board grow, which is logged
    std::mt19937_64 draw(20270103);
    auto pick = [&draw](int low, int high) { return std::uniform_int_distribution<int>(low, high)(draw); };
    for (int board = 0; board < 500; ++board) {
        Random::InitState(static_cast<std::uint64_t>(board));
        const int columns = pick(3, 8);
        const int rows = pick(3, 9);
        std::vector<std::string> words;
        for (int w = pick(1, 6); w > 0; --w) {
            std::string word;
            for (int i = pick(3, std::max(columns, rows)); i > 0; --i) {
                word.push_back(static_cast<char>('A' + pick(0, 25)));
            }
            words.push_back(word);
        }
        LevelRecord& record = UseLevel(words, columns, rows);
        std::vector<ThemeWordObject> remain = record.themeWordList;
        for (ThemeWordObject& word : remain) {
            word.vertical = pick(0, 1) == 0;
            word.reverse = pick(0, 3) == 0;
        }
        LayoutGenerator(record).BuildLayout(remain);
        for (const ThemeWordObject& word : record.themeWordList) {
            std::u16string read;
            for (const std::size_t i : GridBuilder::WordInReadingOrder(record.letterList, word.wordIndex)) {
                read.push_back(record.letterList[i].letter);
            }
            ASSERT_EQ(read, WordText::ToUtf16(word.word))
                << "board " << board << " (" << columns << " x " << rows << "), word " << word.word
                << (word.vertical ? "/v" : "") << (word.reverse ? "/r" : "");
        }
    }
}
