// What a swipe selects and how it is judged.
#include "levelscreen/LevelScreenTest.h"

#include "platform/RectLayout.h"
#include "platform/UiRuntime.h"

using nlohmann::json;

TEST_F(LevelScreenTest, SwipesAreJudgedOnWhatTheyReach) {
    struct Case {
        const char* what;
        std::vector<int> from;
        std::vector<int> to;
        const char* text;
        const char* verdict;
        std::vector<std::string> notices;
    };
    // Text follows the direction of the swipe: column 0 holds ANT from the bottom up, so going
    // from row 2 to row 0 reads TNA. One letter and two letters share a verdict, but only two
    // letters raise a notice. The theme word comes last because finding it takes its tiles off the
    // board the other cases read.
    const Case cases[] = {
        {"a touch starting off the tiles", {0, 3}, {0, 0}, "", "none", {}},
        {"a column read downwards", {0, 2}, {0, 0}, "TNA", "invalid", {}},
        {"one letter", {1, 0}, {1, 0}, "B", "too short", {}},
        {"two letters", {1, 0}, {1, 1}, "BE", "too short", {"Too short!"}},
        {"a row", {0, 0}, {4, 0}, "ABCDE", "invalid", {}},
        {"past the end of a row", {3, 1}, {4, 1}, "OE", "too short", {"Too short!"}},
        {"a column upwards", {1, 0}, {1, 2}, "BEE", "theme word", {}},
    };
    Start(2);
    // Each case expects just the notices of its own swipe, so whatever the start raised is read
    // out and dropped here.
    State();
    for (const Case& c : cases) {
        const json answer = Swipe(c.from, c.to);
        EXPECT_EQ(answer["text"], c.text) << c.what;
        EXPECT_EQ(answer["verdict"], c.verdict) << c.what;
        EXPECT_EQ(State()["notices"], json(c.notices)) << c.what;
        // Whatever the verdict, no tile may stay selected for the next swipe to build on.
        EXPECT_TRUE(Game().selectedTiles.empty()) << c.what;
    }
}

TEST_F(LevelScreenTest, ASelectionStopsBeforeAHiddenTileAndCannotStartOnOne) {
    Start(31);
    // The swipes below mean nothing unless column 2 is still hidden at the start.
    ASSERT_TRUE(At(2, 0)->questionMark);
    // The bottom row reads B, D and then two hidden tiles, so a swipe across all four columns
    // keeps only the first two letters.
    EXPECT_EQ(Swipe({0, 0}, {3, 0})["text"], "BD");
    EXPECT_EQ(Swipe({2, 0}, {2, 3})["verdict"], "none");
}

TEST_F(LevelScreenTest, BonusWordsKeepTheComboAndAnInvalidWordEndsIt) {
    // Level 1 gives no bonus words; level 2 does.
    Start(2);
    EXPECT_EQ(Swipe({0, 0}, {0, 2})["verdict"], "theme word");
    EXPECT_EQ(State()["combo"], 1);
    struct Case {
        std::vector<int> from;
        std::vector<int> to;
        const char* verdict;
        int combo;
        std::vector<std::string> notices;
    };
    // The order matters, as each case starts from the combo the one before it left. A new bonus
    // word leaves the combo at 1 instead of raising it, a repeated one does the same with a
    // notice, and the invalid word drops it to 0.
    const Case cases[] = {
        {{3, 2}, {3, 0}, "bonus word", 1, {}},
        {{3, 2}, {3, 0}, "repeated bonus word", 1, {"Already found!"}},
        {{2, 2}, {2, 0}, "invalid", 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Swipe(c.from, c.to)["verdict"], c.verdict);
        const json state = State();
        EXPECT_EQ(state["combo"], c.combo) << c.verdict;
        EXPECT_EQ(state["notices"], json(c.notices)) << c.verdict;
    }
    // GOD was swiped twice but is listed once.
    EXPECT_EQ(State()["foundBonusWords"], json({"GOD"}));
}

TEST_F(LevelScreenTest, ThreeWordsInARowReportTheComboAchievements) {
    Start(1);
    State();
    std::vector<std::string> seen;
    // The words are stacked in column 0 and taken from the top: rows 6 to 8, then 3 to 5, then 0
    // to 2. Removing the upper word first leaves the rows below where they were, so the later
    // coordinates still hold.
    for (int top : {8, 5, 2}) {
        Swipe({0, top - 2}, {0, top});
        // Ids are gathered after each word, and the exact list expected below also demands that no
        // id is reported again by a later State.
        const json snapshot = State();
        for (const auto& id : snapshot["achievements"]) {
            seen.push_back(id.get<std::string>());
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"06good", "07wonderful", "02alllevel", "01newlevel"}));
}

TEST_F(LevelScreenTest, TheMouseSwipesAsAFingerDoes) {
    Start(2);
    UiRuntime* runtime = UiRuntime::Current();
    ASSERT_NE(runtime, nullptr);
    // Pointer events take world positions, so the tile's current layout is asked each time.
    const auto centre = [this](int column, int row) {
        return RectLayout::WorldRect(At(column, row)->GetNode()).Center();
    };
    // Every phase gets its own wait, so the loop can handle it before the next one is queued. The
    // pointer moves one tile at a time, from row 0 through 1 to 2.
    runtime->QueuePointer(UiRuntime::PointerPhase::Down, UiRuntime::kMousePointer, centre(1, 0));
    Wait(0.1);
    for (int row = 1; row <= 2; ++row) {
        runtime->QueuePointer(UiRuntime::PointerPhase::Move, UiRuntime::kMousePointer, centre(1, row));
        Wait(0.1);
    }
    // The bubble is checked while the button is still down; the verdict is checked only after the
    // release.
    EXPECT_EQ(State()["bubble"]["text"], "BEE");
    runtime->QueuePointer(UiRuntime::PointerPhase::Up, UiRuntime::kMousePointer, centre(1, 2));
    Wait(0.1);
    EXPECT_EQ(Game().lastVerdict, WordGame::Verdict::ThemeWord);
}
