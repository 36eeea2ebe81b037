#include "BoardTestSupport.h"

#include "board/GridBuilder.h"
#include "board/LevelLayout.h"
#include "board/WordGame.h"
#include "board/WordMapBuilder.h"
#include "features/Sound.h"
#include "platform/Node.h"
#include "progression/CurrentGameData.h"

#include <gtest/gtest.h>

using board_testing::BoardTest;
using board_testing::ClearInOrder;
using board_testing::Columns;
using board_testing::UseLevel;
using Cols = std::vector<std::string>;

namespace {
class LayoutGenerator : public BoardTest {
protected:
    // Starts an editor build with the first word laid from column `firstColumn`.
    void StartEditor(const std::vector<std::string>& words, int columns, int rows, int firstColumn) {
        LevelRecord& record = UseLevel(words, columns, rows);
        record.firstWordPos = {firstColumn, 0};
        record.totalLetter = -1; // the stored layout is not complete
        builder.InitialThemeWordList();
    }

    void ExpectPlayable() {
        const LevelRecord& record = CurrentGameData::gameData;
        std::string why;
        EXPECT_TRUE(LevelLayout::Check(record, why)) << why;
        EXPECT_EQ(ClearInOrder(record, {builder.InsertionOrder().rbegin(), builder.InsertionOrder().rend()}), "");
    }

    WordMapBuilder builder;
    testing_support::LogCapture log;
};
} // namespace

TEST_F(LayoutGenerator, HorizontalWordNeverCoversTheWordBeforeEntirely) {
    // Window 0..2; starts 1 and 2 would cover columns 2..5, so only start 0 remains.
    for (int run = 0; run < 20; ++run) {
        StartEditor({"WORD", "HOUSE"}, 7, 6, 2);
        EXPECT_EQ(Columns(CurrentGameData::gameData), (Cols{"", "", "W", "O", "R", "D", ""}));
        builder.InsertWord();
        builder.SaveWordMap();
        EXPECT_EQ(Columns(CurrentGameData::gameData), (Cols{"H", "O", "UW", "SO", "ER", "D", ""}));
        ExpectPlayable();
    }
}

TEST_F(LayoutGenerator, VerticalWordsGoUnderAndIntoTheWordBefore) {
    LevelRecord& record = UseLevel({"CATS", "DOG", "EMU"}, 6, 8);
    record.themeWordList[1].vertical = true;
    record.themeWordList[2].vertical = true;
    record.firstWordPos = {0, 0};
    record.totalLetter = -1;
    builder.InitialThemeWordList();
    builder.InsertWord();
    builder.SaveWordMap();
    // Under the horizontal word, first letter on top; the word's letter in that column sits 3 rows higher.
    const int k = builder.lastWordFirstLetterPos.x;
    ASSERT_GE(k, 0);
    ASSERT_LE(k, 3);
    Cols expected{"C", "A", "T", "S", "", ""};
    expected[static_cast<std::size_t>(k)] = "GOD" + expected[static_cast<std::size_t>(k)];
    EXPECT_EQ(Columns(record), expected);
    // A vertical word after a vertical word: rows 1..3 of the same column, above the old bottom letter.
    builder.InsertWord();
    builder.SaveWordMap();
    std::string column = "GUMEOD";
    column.push_back("CATS"[k]);
    expected[static_cast<std::size_t>(k)] = column;
    EXPECT_EQ(Columns(record), expected);
    ExpectPlayable();
}

TEST_F(LayoutGenerator, AfterATopInsertionTheNextVerticalWordTakesTheNextColumn) {
    LevelRecord& record = UseLevel({"ABCD", "EFGHI", "WXYZ", "IJK"}, 5, 5);
    record.themeWordList[1].vertical = true;
    record.themeWordList[3].vertical = true;
    record.totalLetter = -1;
    builder.InitialThemeWordList();
    builder.changPosIndex = 2;
    // EFGHI fits under no column of ABCD, so it goes on top of the empty column 4.
    builder.InsertWord();
    EXPECT_TRUE(log.Contains("No available Position, change to another Word"));
    EXPECT_TRUE(builder.changPosMode);
    EXPECT_EQ(builder.insertToTopIndex, 0);
    // WXYZ can only start in column 0 (column 4 is full); IJK then goes under it in
    // column changPosIndex + 1 instead of a random one.
    builder.InsertWord();
    builder.InsertWord();
    builder.SaveWordMap();
    EXPECT_EQ(Columns(record), (Cols{"WA", "XB", "YC", "KJIZD", "EFGHI"}));
    EXPECT_FALSE(builder.changPosMode);
    EXPECT_EQ(builder.changPosIndex, 3);
    ExpectPlayable();
}

TEST_F(LayoutGenerator, ASingleWordLiesAloneOnTheBottomRowOrInOneColumn) {
    const struct {
        const char* word;
        int columns, rows;
        bool vertical;
    } cases[] = {{"TREE", 6, 5, false}, {"ELEPHANT", 5, 9, true}};
    for (const auto& c : cases) {
        UseLevel({c.word}, c.columns, c.rows);
        builder.AutoBuildForPlayer();
        const LevelRecord& record = CurrentGameData::gameData;
        ASSERT_EQ(record.letterList.size(), std::string(c.word).size()) << c.word;
        for (const LetterObject& letter : record.letterList) {
            EXPECT_EQ(c.vertical ? letter.position.x : letter.position.y, c.vertical ? record.firstWordPos.x : 0);
        }
        EXPECT_TRUE(record.letterList[0].firstLetter);
        EXPECT_EQ(CurrentGameData::themeWordListRemain[0].vertical, c.vertical);
        ExpectPlayable();
    }
}

TEST_F(LayoutGenerator, ConsecutiveShufflesLayTheWordsInOppositeOrders) {
    UseLevel({"SUN", "MOON", "STAR", "SKY"}, 8, 8);
    builder.AutoBuildForPlayer();
    const std::vector<int> first = builder.InsertionOrder();
    EXPECT_EQ(first, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(CurrentGameData::themeWordListRemain.front().word, "SKY");
    builder.AutoBuildForPlayer();
    EXPECT_EQ(builder.InsertionOrder(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_NE(CurrentGameData::gameData.firstWordPos.x, -1);
    ExpectPlayable();
}

TEST_F(LayoutGenerator, ShuffleDoesNotStartTheFirstWordInTheSameColumnTwice) {
    UseLevel({"SUN", "MOON"}, 6, 6);
    int previous = CurrentGameData::gameData.firstWordPos.x;
    for (int run = 0; run < 30; ++run) {
        builder.AutoBuildForPlayer();
        EXPECT_NE(CurrentGameData::gameData.firstWordPos.x, previous);
        previous = CurrentGameData::gameData.firstWordPos.x;
    }
}

TEST_F(LayoutGenerator, WordsTooLongForTheBoardStillEndUpOnIt) {
    const struct {
        std::vector<std::string> words;
        int columns, rows;
        std::vector<bool> vertical;
    } cases[] = {
        // Longer than both sides: the board grows taller.
        {{"BUTTERFLY", "ANT"}, 5, 6, {false, false}},
        // A vertical word taller than the board lies on the bottom row instead of being dropped.
        {{"OWL", "GIRAFFES"}, 9, 4, {false, true}},
        // Far more letters than cells: restarts end, the words go in one by one and the board grows.
        {{"CAT", "DOG", "EMU", "YAK", "ELK", "GNU"}, 3, 3, {false, true, false, true, false, true}},
    };
    for (const auto& c : cases) {
        LevelRecord& record = UseLevel(c.words, c.columns, c.rows);
        for (std::size_t i = 0; i < c.vertical.size(); ++i) {
            CurrentGameData::themeWordListRemain[i].vertical = c.vertical[i];
        }
        builder.AutoBuildForPlayer();
        EXPECT_EQ(record.mapSize.x, c.columns);
        ExpectPlayable();
    }
    EXPECT_TRUE(log.Contains("no layout after 64 attempts"));
}

TEST_F(LayoutGenerator, EditorStepsUndoAndRedoInsertions) {
    LevelRecord& record = UseLevel({"SUN", "MOON", "STAR"}, 7, 7);
    record.themeWordList[1].vertical = true;
    record.totalLetter = -1;
    builder.InitialThemeWordList();
    builder.UpdateWordInfoUI();
    EXPECT_EQ(builder.NextWord, "MOON");
    EXPECT_TRUE(builder.VerticleT);
    const Cols start = Columns(record);

    builder.InsertWord();
    builder.BackToLastStep();
    builder.SaveWordMap();
    EXPECT_EQ(Columns(record), start);
    EXPECT_EQ(builder.currentIndex, 1);
    // Only one step back: the first word stays.
    builder.BackToLastStep();
    EXPECT_EQ(builder.currentIndex, 1);

    // The word moves into a column of its own at the left; everything else shifts right.
    builder.InsertWord();
    builder.InsertToSeparate();
    builder.SaveWordMap();
    Cols separated{"MOON"};
    separated.insert(separated.end(), start.begin(), start.end() - 1);
    EXPECT_EQ(Columns(record), separated);
    EXPECT_TRUE(record.themeWordList[1].vertical);
    EXPECT_EQ(builder.insertToSeparateIndex, 1);

    builder.AutoBuild();
    builder.SaveWordMap();
    ExpectPlayable();

    builder.ResetWordMap();
    EXPECT_EQ(Columns(record), start);
    EXPECT_EQ(builder.currentIndex, 1);
}

TEST_F(LayoutGenerator, ACompleteStoredLayoutIsKeptAndMarkedFinished) {
    LevelRecord& record = UseLevel({"SUN"}, 4, 4);
    record.letterList = {{u'S', {1, 0}, true, 0}, {u'U', {2, 0}, false, 0}, {u'N', {3, 0}, false, 0}};
    record.totalLetter = 3;
    builder.InitialThemeWordList();
    EXPECT_TRUE(record.finished);
    EXPECT_TRUE(log.Contains("3 : 3"));
    EXPECT_EQ(Columns(record), (Cols{"", "S", "U", "N"}));
}

TEST_F(LayoutGenerator, CallAutoBuildRebuildsTheBoardInPlace) {
    Node* node = Node::Create("WordGame");
    auto* wordGame = node->AddComponent<WordGame>();
    node->AddComponent<WordMapBuilder>();
    auto* grid = Node::Create("Grid")->AddComponent<GridBuilder>();
    UseLevel({"SUN", "MOON"}, 6, 6);
    wordGame->Invoke("CallAutoBuild", 0.5);
    game.Seconds(0.45);
    EXPECT_TRUE(CurrentGameData::gameData.letterList.empty());
    game.Seconds(0.1);
    EXPECT_EQ(Sound::Instance().playedClips, (std::vector<int>{13}));
    EXPECT_FALSE(GridBuilder::buildOrShuffle);
    EXPECT_EQ(grid->totalLetters, 7);
    EXPECT_EQ(GridBuilder::column, 6);
    EXPECT_EQ(CurrentGameData::gameData.letterList.size(), 7u);
}
