// Falling, closing up sideways, the collapse-finished notification and the free rebuild of a dead board.
#include "levelscreen/LevelScreenTest.h"

#include "sim/EventLog.h"

#include <cmath>

using nlohmann::json;

TEST_F(LevelScreenTest, AMiddleWordLetsTheTilesAboveFallAndTheBoardTellsOnce) {
    Start(1);
    EXPECT_EQ(notifications, 1) << "the level-start drop ends with one notification";
    // The column reads CATDOGFOX from the bottom. DOG occupies rows 3 to 5, so FOX has to drop
    // from rows 6 to 8 into its place.
    EXPECT_EQ(Swipe({0, 3}, {0, 5})["text"], "DOG");
    EXPECT_EQ(Columns(), std::vector<std::string>{"CATFOX"});
    // Three tiles fall, yet one notification is added, and it comes after the last of them has
    // landed.
    EXPECT_EQ(notifications, 2);
    EXPECT_TRUE(allAtRestWhenNotified);
    for (int row = 0; row < 6; ++row) {
        TileCtrl* tile = At(0, row);
        // The index in the grid and the drawn position are separate values, so both are checked: a
        // tile could have its new row and still hang in the air.
        EXPECT_EQ(tile->posIndex.y, row);
        EXPECT_FLOAT_EQ(tile->GetNode().Rect().anchoredPosition.y, tile->RestY());
    }
}

TEST_F(LevelScreenTest, AnEmptiedColumnClosesFromTheSideWithLessToMove) {
    struct Case {
        int cleared;
        std::vector<std::string> after;
    };
    // Mean gap index 2 is not above half the span (2): the left columns move right.
    // Gap 3 is: the right column moves left.
    const Case cases[] = {{2, {"", "ANT", "BEE", "DOG", "EEL"}}, {3, {"ANT", "BEE", "COW", "EEL", ""}}};
    for (const Case& c : cases) {
        Start(2);
        // Read after the start, because the level-start drop sends a notification of its own.
        const int before = notifications;
        Swipe({c.cleared, 0}, {c.cleared, 2});
        EXPECT_EQ(Columns(), c.after) << "clearing column " << c.cleared;
        EXPECT_EQ(notifications, before + 1);
        EXPECT_TRUE(allAtRestWhenNotified);
        for (const auto& stack : Grid().tileList) {
            for (const TileCtrl* tile : stack) {
                EXPECT_FLOAT_EQ(tile->GetNode().Rect().anchoredPosition.x, tile->RestX());
            }
        }
    }
}

TEST_F(LevelScreenTest, ADeadBoardIsLaidOutAnewForFree) {
    const int coins = app->PlayerData().Money();
    Send({{"op", "start-level"}, {"level", 3}});
    Wait(4.0);
    // The wait covers the drop, the discovery that no word lies in a line and the new layout, so
    // the snapshot shows a settled board.
    const json snapshot = State();
    EXPECT_FALSE(snapshot["board"]["moving"].get<bool>());
    EXPECT_FALSE(Grid().FindTipsLetter().empty()) << "the rebuilt board has a word in a line";
    EXPECT_EQ(Grid().TilesOnBoard(), 6);
    EXPECT_EQ(app->PlayerData().Money(), coins);
    bool failReported = false;
    for (const auto& event : snapshot["events"]) {
        // The defaults keep events without these fields from throwing; they just do not match. The
        // dead board counts as a failed level in the statistics even though the player goes on
        // without paying.
        failReported = failReported || (event.value("kind", "") == "progression" &&
                                        event.value("status", "") == "fail" && event.value("level", "") == "3");
    }
    EXPECT_TRUE(failReported);
    // The rebuilt board plays on: both words can be swiped away.
    for (int word = 0; word < 2; ++word) {
        // The first and last tiles of the found line are the two ends of the swipe. The line is
        // looked up anew for each word because the first swipe moves tiles.
        auto line = Grid().FindTipsLetter();
        ASSERT_FALSE(line.empty());
        Swipe({line.front()->posIndex.x, line.front()->posIndex.y}, {line.back()->posIndex.x, line.back()->posIndex.y});
    }
    EXPECT_TRUE(State()["board"]["won"].get<bool>());
}

TEST_F(LevelScreenTest, GoldenLettersComeFromThePiggyBudgetOnePerWordNeverLast) {
    app->PlayerData().SetPiggyLetterCount(2);
    Start(1);
    int golden = 0;
    std::vector<int> perWord(3, 0);
    // Level 1 lists each word's letters in one column, bottom up: the last of them is the top one.
    for (const auto& stack : Grid().tileList) {
        for (const TileCtrl* tile : stack) {
            if (tile->hasCoin) {
                golden += 1;
                perWord[static_cast<std::size_t>(tile->wordIndex)] += 1;
                // Words are three letters long and stacked, so rows 2, 5 and 8 hold their last
                // letters and give remainder 2.
                EXPECT_NE(tile->posIndex.y % 3, 2) << "the drawn place runs from 1 to the length less one";
            }
        }
    }
    // The budget of 2 is used up although three words could take a letter, and the check below
    // puts the two in different words.
    EXPECT_EQ(golden, 2);
    for (int count : perWord) {
        EXPECT_LE(count, 1);
    }
}

TEST_F(LevelScreenTest, AWordWithTwoGoldenLettersPaysBoth) {
    app->PlayerData().SetPiggyLetterCount(5);
    app->PlayerData().SetPiggyCoinLevel(0);
    Start(1);
    for (const auto& stack : Grid().tileList) {
        for (TileCtrl* tile : stack) {
            // The draw gives a word one golden letter at most, so two are set by hand here, on the
            // D and O of DOG, and the flags of the other tiles are cleared.
            tile->hasCoin = tile->posIndex.y == 3 || tile->posIndex.y == 4;
        }
    }
    EventLog::Shared().Clear();
    Swipe({0, 3}, {0, 5});
    // Two golden letters come off the budget of 5. The coins for both are reported in one event,
    // not one per letter.
    EXPECT_EQ(app->PlayerData().PiggyLetterCount(), 3);
    const int perLetter = app->PlayerData().GameSettingData.LetterGoldFree;
    int coinEvents = 0;
    const json snapshot = State();
    for (const auto& event : snapshot["events"]) {
        if (event.value("operationCode", "") == "word_coin_get") {
            coinEvents += 1;
            EXPECT_EQ(event.value("statisticsObject", ""), std::to_string(2 * perLetter));
            EXPECT_EQ(event.value("entrance", ""), "7");
        }
    }
    EXPECT_EQ(coinEvents, 1);
}
