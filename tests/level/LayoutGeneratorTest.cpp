#include "level/LayoutGenerator.h"
#include "level/LevelLayout.h"
#include "support/LevelBoards.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using level_testing::ClearInOrder;
using level_testing::Columns;
using Cols = std::vector<std::string>;

namespace {
class LayoutGeneration : public ::testing::Test {
protected:
    // A record with these words on a board of columns x rows, every word still to find.
    LevelRecord& UseLevel(const std::vector<std::string>& words, int columns, int rows) {
        record = level_testing::MakeRecord(words, columns, rows);
        remain = record.themeWordList;
        return record;
    }

    // Starts an editor build with the first word laid from column `firstColumn`.
    void StartEditor(const std::vector<std::string>& words, int columns, int rows, int firstColumn) {
        UseLevel(words, columns, rows);
        record.firstWordPos = {firstColumn, 0};
        record.totalLetter = -1; // the stored layout is not complete
        builder.InitialThemeWordList();
    }

    void ExpectPlayable() {
        std::string why;
        EXPECT_TRUE(LevelLayout::Check(record, why)) << why;
        EXPECT_EQ(ClearInOrder(record, {builder.InsertionOrder().rbegin(), builder.InsertionOrder().rend()}), "");
    }

    LevelRecord record;
    std::vector<ThemeWordObject> remain;
    LayoutGenerator builder{record};
    testing_support::LogCapture log;
};
} // namespace

TEST_F(LayoutGeneration, HorizontalWordNeverCoversTheWordBeforeEntirely) {
    // Window 0..2; starts 1 and 2 would cover columns 2..5, so only start 0 remains.
    for (int run = 0; run < 20; ++run) {
        StartEditor({"WORD", "HOUSE"}, 7, 6, 2);
        EXPECT_EQ(Columns(record), (Cols{"", "", "W", "O", "R", "D", ""}));
        builder.InsertWord();
        builder.SaveWordMap();
        EXPECT_EQ(Columns(record), (Cols{"H", "O", "UW", "SO", "ER", "D", ""}));
        ExpectPlayable();
    }
}

TEST_F(LayoutGeneration, VerticalWordsGoUnderAndIntoTheWordBefore) {
    UseLevel({"CATS", "DOG", "EMU"}, 6, 8);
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

TEST_F(LayoutGeneration, AfterATopInsertionTheNextVerticalWordTakesTheNextColumn) {
    UseLevel({"ABCD", "EFGHI", "WXYZ", "IJK"}, 5, 5);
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

TEST_F(LayoutGeneration, ASingleWordLiesAloneOnTheBottomRowOrInOneColumn) {
    const struct {
        const char* word;
        int columns, rows;
        bool vertical;
    } cases[] = {{"TREE", 6, 5, false}, {"ELEPHANT", 5, 9, true}};
    for (const auto& c : cases) {
        UseLevel({c.word}, c.columns, c.rows);
        builder.Rebuild(remain);
        ASSERT_EQ(record.letterList.size(), std::string(c.word).size()) << c.word;
        for (const LetterObject& letter : record.letterList) {
            EXPECT_EQ(c.vertical ? letter.position.x : letter.position.y, c.vertical ? record.firstWordPos.x : 0);
        }
        EXPECT_TRUE(record.letterList[0].firstLetter);
        EXPECT_EQ(remain[0].vertical, c.vertical);
        ExpectPlayable();
    }
}

TEST_F(LayoutGeneration, ConsecutiveShufflesLayTheWordsInOppositeOrders) {
    UseLevel({"SUN", "MOON", "STAR", "SKY"}, 8, 8);
    builder.Rebuild(remain);
    const std::vector<int> first = builder.InsertionOrder();
    EXPECT_EQ(first, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(remain.front().word, "SKY");
    builder.Rebuild(remain);
    EXPECT_EQ(builder.InsertionOrder(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_NE(record.firstWordPos.x, -1);
    ExpectPlayable();
}

TEST_F(LayoutGeneration, ShuffleDoesNotStartTheFirstWordInTheSameColumnTwice) {
    UseLevel({"SUN", "MOON"}, 6, 6);
    int previous = record.firstWordPos.x;
    for (int run = 0; run < 30; ++run) {
        builder.Rebuild(remain);
        EXPECT_NE(record.firstWordPos.x, previous);
        previous = record.firstWordPos.x;
    }
}

TEST_F(LayoutGeneration, WordsTooLongForTheBoardStillEndUpOnIt) {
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
        UseLevel(c.words, c.columns, c.rows);
        for (std::size_t i = 0; i < c.vertical.size(); ++i) {
            remain[i].vertical = c.vertical[i];
        }
        builder.Rebuild(remain);
        EXPECT_EQ(record.mapSize.x, c.columns);
        ExpectPlayable();
    }
    EXPECT_TRUE(log.Contains("no layout after 64 attempts"));
}

TEST_F(LayoutGeneration, EditorStepsUndoAndRedoInsertions) {
    UseLevel({"SUN", "MOON", "STAR"}, 7, 7);
    record.themeWordList[1].vertical = true;
    record.totalLetter = -1;
    builder.InitialThemeWordList();
    builder.UpdateWordInfoUI();
    EXPECT_EQ(builder.NextWord, "MOON");
    EXPECT_TRUE(builder.VerticalT);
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

TEST_F(LayoutGeneration, ACompleteStoredLayoutIsKeptAndMarkedFinished) {
    UseLevel({"SUN"}, 4, 4);
    record.letterList = {{u'S', {1, 0}, true, 0}, {u'U', {2, 0}, false, 0}, {u'N', {3, 0}, false, 0}};
    record.totalLetter = 3;
    builder.InitialThemeWordList();
    EXPECT_TRUE(record.finished);
    EXPECT_TRUE(log.Contains("3 : 3"));
    EXPECT_EQ(Columns(record), (Cols{"", "S", "U", "N"}));
}
