/*
 * Checks the rules of the board as plain data, without a scene: which cells a swipe selects, how a
 * swiped word is judged, how tiles move once a word is taken, and how words are searched, hidden
 * tiles opened and golden letters chosen. Board builds a model from columns written as text and
 * Text turns a model back into such columns, so the cases can be read as small pictures. Cells are
 * {column, row} with row 0 at the bottom. The last test joins the parts and plays generated levels
 * by searching, selecting and collapsing until no word is left.
 */
#include "boardmodel/BoardModel.h"
#include "boardmodel/SwipeJudge.h"
#include "level/LayoutGenerator.h"
#include "level/WordText.h"
#include "level/WordsMap.h"
#include "platform/Random.h"
#include "support/LevelBoards.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using Cells = std::vector<Vector2Int>;

namespace {
// A board from its columns, each from the bottom up; '?' before a letter hides it, '*' makes it golden.
BoardModel Board(const std::vector<std::u16string>& columns) {
    // The three lists run in step, one entry per letter, column by column and from the bottom up.
    std::vector<LetterObject> letters;
    std::vector<bool> golden;
    std::vector<bool> hidden;
    for (std::size_t x = 0; x < columns.size(); ++x) {
        // Counts letters only, as a mark takes no row: W?EB puts W in row 0, the hidden E in row 1
        // and B in row 2.
        int y = 0;
        for (std::size_t k = 0; k < columns[x].size(); ++k) {
            const char16_t c = columns[x][k];
            if (c == u'?' || c == u'*') {
                continue;
            }
            // The k > 0 test comes first because k is unsigned, and k - 1 would wrap round at the
            // first character.
            const bool marked = k > 0 && (columns[x][k - 1] == u'?' || columns[x][k - 1] == u'*');
            letters.push_back({c, {static_cast<int>(x), y++}, false, 0});
            hidden.push_back(marked && columns[x][k - 1] == u'?');
            golden.push_back(marked && columns[x][k - 1] == u'*');
        }
    }
    BoardModel board;
    board.Build(letters, static_cast<int>(columns.size()), golden, false);
    // Hidden tiles one by one: Build hides all or none.
    std::size_t i = 0;
    // Visits the tiles in the order in which the letters were pushed; in another order hidden[i]
    // would land on the wrong tile.
    for (int x = 0; x < board.Columns(); ++x) {
        for (int y = 0; y < board.Height(x); ++y) {
            board.At({x, y})->hidden = hidden[i++];
        }
    }
    return board;
}

// The board's columns as text, each from the bottom up ('?' before a hidden letter).
std::vector<std::u16string> Text(const BoardModel& board) {
    // An emptied column stays in the result as an empty text, so a comparison also shows where the
    // empty columns lie. Golden tiles are not marked.
    std::vector<std::u16string> columns;
    for (const auto& column : board.ColumnsOfTiles()) {
        std::u16string text;
        for (const BoardTile& tile : column) {
            if (tile.hidden) {
                text += u'?';
            }
            text += tile.letter;
        }
        columns.push_back(text);
    }
    return columns;
}
} // namespace

TEST(BoardModelSelection, RunsAreStraightFromTheStartAndStopBeforeAGapOrAQuestionMark) {
    // Columns from the bottom up:  0: CAT  1: OX  2: W?EB  3: DOGS
    const BoardModel board = Board({u"CAT", u"OX", u"W?EB", u"DOGS"});
    // A run is empty when the start is hidden or has no tile, or when the two cells share neither
    // row nor column. Otherwise it goes from the start as far as it can: from {0, 2} towards {3,
    // 2} it keeps only the T of CAT, because OX has no row 2, and it does not jump the gap to the
    // tiles beyond.
    struct Case {
        const char* what;
        Vector2Int start;
        Vector2Int current;
        Cells run;
    };
    const Case cases[] = {
        {"one cell", {0, 0}, {0, 0}, {{0, 0}}},
        {"up a column", {0, 0}, {0, 2}, {{0, 0}, {0, 1}, {0, 2}}},
        {"down a column", {3, 3}, {3, 1}, {{3, 3}, {3, 2}, {3, 1}}},
        {"along a row", {0, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {"leftwards", {3, 0}, {1, 0}, {{3, 0}, {2, 0}, {1, 0}}},
        {"a row stops before a short column", {0, 2}, {3, 2}, {{0, 2}}},
        {"past the top of a column", {0, 1}, {0, 5}, {{0, 1}, {0, 2}}},
        {"stops before a question mark", {1, 1}, {3, 1}, {{1, 1}}},
        {"a column stops before a question mark", {2, 2}, {2, 0}, {{2, 2}}},
        {"not in line", {0, 0}, {1, 1}, {}},
        {"from a question mark", {2, 1}, {3, 1}, {}},
        {"from an empty cell", {1, 2}, {1, 0}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(board.SelectRun(c.start, c.current), c.run) << c.what;
    }
    EXPECT_EQ(board.LettersOf({{3, 0}, {3, 1}, {3, 2}}), u"DOG");
}

TEST(BoardModelJudge, EachRunHasOneVerdictAndTheListsStayAsTheyWere) {
    WordsMap dictionary;
    dictionary.AddWords("cat\ndog\nstraße\nowl\n");
    // PLUM is a theme word but not a remaining one, which makes it a repeated find instead of a
    // new one.
    const std::vector<std::string> theme{"LEMON", "PLUM", "STRAßE"};
    const std::vector<std::string> remaining{"LEMON", "STRAßE"};
    // The dictionary holds owl as well, so OWL shows that earned words are looked at before the
    // dictionary; the other way round it would pass as a new bonus word.
    const std::vector<std::string> earned{"owl"};
    SwipeWordLists lists;
    lists.themeWords = &theme;
    lists.remainingWords = &remaining;
    lists.earnedBonusWord = [&earned](std::string_view word) {
        return std::find(earned.begin(), earned.end(), word) != earned.end();
    };
    lists.dictionary = &dictionary;
    struct Case {
        // Two letters are too short, three are enough. TAC and NOMEL are CAT and LEMON backwards
        // and stay invalid: the letters count in the order of the swipe.
        std::u16string run;
        bool bonusWordsAllowed;
        SwipeVerdict verdict;
        const char* upper;
    };
    const Case cases[] = {
        {u"LE", true, SwipeVerdict::TooShort, "LE"},
        {u"L", true, SwipeVerdict::TooShort, "L"},
        {u"LEMON", true, SwipeVerdict::ThemeWord, "LEMON"},
        {u"STRAßE", true, SwipeVerdict::ThemeWord, "STRAßE"},
        {u"PLUM", true, SwipeVerdict::RepeatedThemeWord, "PLUM"},
        {u"OWL", true, SwipeVerdict::RepeatedBonusWord, "OWL"},
        {u"CAT", true, SwipeVerdict::BonusWord, "CAT"},
        {u"CAT", false, SwipeVerdict::Invalid, "CAT"},
        {u"TAC", true, SwipeVerdict::Invalid, "TAC"},
        {u"NOMEL", true, SwipeVerdict::Invalid, "NOMEL"},
    };
    for (const Case& c : cases) {
        lists.bonusWordsAllowed = c.bonusWordsAllowed;
        const SwipeOutcome outcome = JudgeSwipe(c.run, lists);
        EXPECT_EQ(SwipeVerdictName(outcome.verdict), SwipeVerdictName(c.verdict)) << c.upper;
        EXPECT_EQ(outcome.upper, c.upper);
        EXPECT_EQ(outcome.lower, WordText::ToLower(c.upper));
    }
    EXPECT_EQ(remaining.size(), 2U);
    EXPECT_EQ(earned.size(), 1U);
}

TEST(BoardModelCollapse, TilesFallIntoTheGapAndColumnsCloseUpTowardsTheGapsSide) {
    struct Case {
        const char* what;
        std::vector<std::u16string> before;
        Cells taken;
        std::vector<std::u16string> after;
        // Falls include tiles that end where they began. In the first case D goes from row 3 to 1
        // and E from row 4 to 2, and A is listed too although it stays in row 0, which makes 3.
        std::size_t falls;
        std::size_t slides;
        // Compared only when the plan has slides. With five columns the middle is column 2, so a
        // gap at column 1 sends A from column 0 to the right, and one at column 3 sends E to the
        // left.
        bool towardsRight;
    };
    const Case cases[] = {
        // The word in the middle of column 0 goes: the two above fall two rows, the one below settles in place.
        {"in a column", {u"ABCDE", u"FG"}, {{0, 1}, {0, 2}}, {u"ADE", u"FG"}, 3, 0, false},
        {"a row across columns", {u"AX", u"BY", u"C"}, {{0, 0}, {1, 0}, {2, 0}}, {u"X", u"Y", u""}, 2, 0, false},
        // Column 1 empties; the gap lies left of the middle, so the columns left of it close up to the right.
        {"a gap near the left", {u"A", u"B", u"C", u"D", u"E"}, {{1, 0}}, {u"", u"A", u"C", u"D", u"E"}, 0, 1, true},
        // Column 3 empties; the gap lies right of the middle, so the columns right of it close up to the left.
        {"a gap near the right", {u"A", u"B", u"C", u"D", u"E"}, {{3, 0}}, {u"A", u"B", u"C", u"E", u""}, 0, 1, false},
        {"an edge column", {u"A", u"BC"}, {{0, 0}}, {u"", u"BC"}, 0, 0, false},
    };
    for (const Case& c : cases) {
        BoardModel board = Board(c.before);
        const CollapsePlan plan = board.Collapse(c.taken);
        EXPECT_EQ(Text(board), c.after) << c.what;
        EXPECT_EQ(plan.falls.size(), c.falls) << c.what;
        EXPECT_EQ(plan.slides.size(), c.slides) << c.what;
        if (!plan.slides.empty()) {
            EXPECT_EQ(plan.towardsRight, c.towardsRight) << c.what;
        }
        // Every planned move ends where the model now holds that tile.
        for (const auto* moves : {&plan.falls, &plan.slides}) {
            for (const TileMove& move : *moves) {
                // A tile may fall and then slide. Its fall then ends in a cell that it leaves
                // again, so only its slide can be compared with the model.
                const bool slides = std::any_of(plan.slides.begin(), plan.slides.end(),
                                                [&](const TileMove& s) { return s.id == move.id; });
                if (moves == &plan.falls && slides) {
                    continue;
                }
                EXPECT_EQ(board.Find(move.id), std::optional<Vector2Int>(move.to)) << c.what;
            }
        }
    }
}

TEST(BoardModelSearch, AWordStartingOnAFirstLetterIsFoundFirstInAnyOfTheFourWays) {
    BoardModel board = Board({u"TAC", u"OX", u"GO"});
    // Row 0 reads T O G: GOT lies leftwards from column 2.
    EXPECT_EQ(board.FindStraightWord({u"GOT"}), (Cells{{2, 0}, {1, 0}, {0, 0}}));
    EXPECT_EQ(board.FindStraightWord({u"CAT"}), (Cells{{0, 2}, {0, 1}, {0, 0}}));
    EXPECT_EQ(board.FindStraightWord({u"OX"}), (Cells{{1, 0}, {1, 1}}));
    // T and O lie in row 0 but X stands above O, so the word would have to bend.
    EXPECT_TRUE(board.FindStraightWord({u"TOX"}).empty());
    // TAC starts at the board's first tile, GOT later; a word starting on a first letter is looked for first.
    board.At({2, 0})->firstLetter = true;
    EXPECT_EQ(board.FindStraightWord({u"TAC", u"GOT"}), (Cells{{2, 0}, {1, 0}, {0, 0}}));
    // Tiles marked as leaving no longer count for the search, so the two words found a moment ago
    // are gone.
    board.MarkAllLeaving();
    EXPECT_TRUE(board.FindStraightWord({u"TAC", u"GOT"}).empty());
}

TEST(BoardModelQuestionMarks, EachStepOpensTheRegionOfTheOfferedWordAndTheLastOpensAll) {
    {
        // Six hidden tiles in three columns, three steps left: the lying word's row opens.
        BoardModel board = Board({u"?A?B", u"?C?D", u"?E?F"});
        EXPECT_EQ(board.OpenQuestionMarks(3, {{0, 0}, {1, 0}, {2, 0}}), (Cells{{0, 0}, {1, 0}, {2, 0}}));
        EXPECT_EQ(Text(board), (std::vector<std::u16string>{u"A?B", u"C?D", u"E?F"}));
    }
    {
        // A standing word in the last column with more tiles left of it than the step's share: its column opens.
        BoardModel board = Board({u"?A?B?C", u"?D?E?F", u"?G?H?I"});
        // The word covers rows 0 and 1 only, yet {2, 2} opens too, because the region is the whole
        // column.
        EXPECT_EQ(board.OpenQuestionMarks(3, {{2, 0}, {2, 1}}), (Cells{{2, 0}, {2, 1}, {2, 2}}));
    }
    {
        BoardModel board = Board({u"?A?B", u"C?D"});
        // With one step left, all that is still hidden opens, even without an offered word. The
        // result lists only tiles that were hidden, so C at {1, 0} is not in it.
        EXPECT_EQ(board.OpenQuestionMarks(1, {}), (Cells{{0, 0}, {0, 1}, {1, 1}}));
        EXPECT_EQ(Text(board), (std::vector<std::u16string>{u"AB", u"CD"}));
    }
}

TEST(BoardModelGolden, OneLetterOfAWordAtMostAndNoMoreThanTheBudget) {
    const LevelRecord record = [] {
        LevelRecord r = level_testing::MakeRecord({"APPLE", "PLUM", "FIG"}, 6, 6);
        LayoutGenerator generator(r);
        // The layout is built from a copy, so a build that reorders its list leaves the record's
        // own list alone.
        std::vector<ThemeWordObject> words = r.themeWordList;
        generator.BuildLayout(words);
        return r;
    }();
    for (const int budget : {0, 1, 2, 3, 9}) {
        Random::InitState(11);
        const std::vector<bool> golden = ChooseGoldenLetters(record, budget);
        ASSERT_EQ(golden.size(), record.letterList.size());
        std::vector<int> perWord(record.themeWordList.size(), 0);
        for (std::size_t i = 0; i < golden.size(); ++i) {
            perWord[static_cast<std::size_t>(record.letterList[i].wordIndex)] += golden[i] ? 1 : 0;
        }
        // One golden letter per word allows 3 for three words: a budget of 2 gives 2, and 9 still
        // gives 3.
        EXPECT_EQ(std::count(golden.begin(), golden.end(), true), std::min(budget, 3)) << budget;
        EXPECT_LE(*std::max_element(perWord.begin(), perWord.end()), 1) << budget;
    }
}

TEST(BoardModelPlay, EveryGeneratedLayoutClearsWhenTheOfferedWordIsFoundEachTime) {
    const std::vector<std::vector<std::string>> levels{
        {"APPLE", "PLUM", "LEMON"}, {"STRAßE", "BAUM", "HAUS", "TÜR"}, {"ÉTÉ", "HIVER", "NOËL", "AUTOMNE", "MAI"}};
    const testing_support::LogCapture log; // the generator's retries
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        for (const auto& words : levels) {
            // Seeding again for each level lets a failing seed and level be replayed without the
            // boards played before.
            Random::InitState(seed);
            LevelRecord record = level_testing::MakeRecord(words, 7, 7);
            std::vector<ThemeWordObject> list = record.themeWordList;
            LayoutGenerator(record).BuildLayout(list);
            BoardModel board;
            // Has to follow BuildLayout, which fills letterList. The width is read from the
            // record, not taken as 7, since the generator can make the board grow.
            board.Build(record.letterList, record.mapSize.x, {}, false);
            std::vector<std::u16string> remaining;
            for (const std::string& word : words) {
                // A tile holds one UTF-16 unit, while ß takes two bytes in UTF-8, so words are
                // compared with tiles in UTF-16.
                remaining.push_back(WordText::ToUtf16(word));
            }
            // Each round erases the word it found, so there is at most one round per word; a board
            // on which no word lies straight ends the test at the ASSERT.
            while (!remaining.empty()) {
                const Cells found = board.FindStraightWord(remaining);
                ASSERT_FALSE(found.empty()) << "seed " << seed << ": no word lies straight";
                // Read before Collapse, which takes these tiles away and may move others into
                // their cells.
                const std::u16string word = board.LettersOf(found);
                // A swipe from the first to the last cell has to select the same cells, or the
                // player could not take the word offered.
                EXPECT_EQ(board.SelectRun(found.front(), found.back()), found);
                std::erase(remaining, word);
                board.Collapse(found);
            }
            // Each tile belongs to one of the level's words, so a tile left over means that a word
            // was not taken whole.
            EXPECT_EQ(board.TileCount(), 0) << "seed " << seed;
        }
    }
}
