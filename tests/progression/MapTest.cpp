// The level map as a player meets it, through the headless driver: chapters
// of levels, where energy is spent, the first chapter unlock, the darkening
// beyond the player's chapter, and a long edition built only where the player
// looks. Words are found with the test switch SolveWord.
#include "app/GameApp.h"
#include "app/SimOps.h"
#include "board/SaveCurrentLevelData.h"
#include "board/WordGame.h"
#include "features/NewGuideCtrl.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/Text.h"
#include "platform/headless/SimDriver.h"
#include "progression/ChapterBuilder.h"
#include "progression/ChapterHeader.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"
#include "progression/LevelButtonCtrl.h"
#include "progression/LevelInit.h"
#include "progression/LevelMap.h"
#include "progression/LineInit.h"
#include "progression/MapButtonInit.h"
#include "support/GameSession.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <optional>

#include <filesystem>

using nlohmann::json;

namespace {

// Numbers the themes by position: the size is read before the push, so {10, 20, 10} gives "Chapter
// 1", "Chapter 2" and "Chapter 3". The other fields keep their defaults.
std::vector<Chapter> ChaptersOf(std::initializer_list<int> levelCounts) {
    std::vector<Chapter> chapters;
    for (int count : levelCounts) {
        Chapter chapter;
        chapter.levelNumber = count;
        chapter.theme = "Chapter " + std::to_string(chapters.size() + 1);
        chapters.push_back(chapter);
    }
    return chapters;
}

TEST(MapChapters, LevelsFallIntoChaptersCappedOnTheMapButNotInTheList) {
    // The chapter table is static and outlives a test, so it is reset here, filled by hand, and
    // reset again at the end. Otherwise a later test in the same process would see these three
    // chapters.
    ChapterBuilder::Reset();
    ChapterBuilder::chapter = ChaptersOf({10, 20, 10});
    ChapterBuilder::buildSuccess = true;
    struct Case {
        int level;
        int onMap;
        int inList;
    };
    // The chapters end at levels 10, 30 and 40, and each end is tried with the level after it.
    // Level 41 lies past the table: the map keeps it in chapter 3, while the list counts one
    // further, to 4.
    for (const Case& c : {Case{1, 1, 1}, Case{10, 1, 1}, Case{11, 2, 2}, Case{30, 2, 2}, Case{31, 3, 3}, Case{40, 3, 3},
                          Case{41, 3, 4}, Case{45, 3, 4}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(LevelMap::getChapter(c.level), c.onMap);
        EXPECT_EQ(MapButtonInit::getChapter(c.level), c.inList);
    }
    ChapterBuilder::Reset();
}

TEST(MapChapters, TheTableReadsTextsAndNumbersAndKeepsWholeLinesOfTen) {
    // The same fields come as text in the first entry and as numbers in the second, and both must
    // read alike. The third holds a negative count and a snap that is no number, and the fourth is
    // not an object at all.
    const auto chapters = ChapterTable::FromJson(json::parse(R"([
        {"id": "1", "show": "3", "line_number": 5, "row_number": "6", "chapter_theme": "Meadow",
         "level_number": "20", "chapter_snap": "0.25"},
        {"id": 2, "show": 4, "chapter_theme": "Hills", "level_number": 15, "chapter_snap": 0.5},
        {"level_number": -3, "chapter_snap": "far"},
        7])"));
    ASSERT_EQ(chapters.size(), 4u);
    EXPECT_EQ(chapters[0].index, 1);
    EXPECT_EQ(chapters[0].photoIndex, "3");
    EXPECT_EQ(chapters[0].row, 6);
    EXPECT_EQ(chapters[0].theme, "Meadow");
    EXPECT_EQ(chapters[0].levelNumber, 20);
    EXPECT_FLOAT_EQ(chapters[0].chapterSnap, 0.25f);
    EXPECT_EQ(chapters[1].photoIndex, "4");
    EXPECT_EQ(chapters[1].levelNumber, 20) << "15 levels would leave half a line without buttons";
    // A count of -3 is raised to one whole line of ten, so a bad entry still yields a chapter with
    // buttons. The snap "far" cannot be read as a number and falls back to 0.
    EXPECT_EQ(chapters[2].levelNumber, 10);
    EXPECT_FLOAT_EQ(chapters[2].chapterSnap, 0.0f);
    EXPECT_EQ(chapters[3].levelNumber, 10) << "an entry that is not an object is an empty chapter";
}

TEST(MapButtons, FourDigitLevelsGetTheSmallerLabel) {
    testing_support::VirtualGame game;
    Node* node = Node::Create("Level1000");
    auto* button = node->AddComponent<LevelInit>();
    button->Text = Node::Create("Text", node)->AddComponent<Text>();
    // 999 and 1000 stand on either side of the size change. One button is relabelled in each
    // round, so the smaller size has to come from the new label and not from how the button was
    // made.
    for (const auto& [label, size] : {std::pair{"7", 63}, std::pair{"999", 63}, std::pair{"1000", 54}}) {
        button->levelInitialization(3, false, true, label, Color::White(), FontStyle::Normal);
        EXPECT_EQ(button->Text->fontSize, size) << label;
        // The level is taken from the label: the first argument stays 3 in every round, while the
        // level becomes 7, 999 and then 1000.
        EXPECT_EQ(button->level, std::stoi(label));
        EXPECT_EQ(button->Look(), "done");
    }
}

// Runs the whole game behind JSON requests, on the driver's clock. Nothing moves between two
// requests unless the request itself advances time, so a test can read the state in the middle of
// an animation.
class MapFlow : public ::testing::Test {
protected:
    void SetUp() override {
        // A new launch reads its edition's chapter table again.
        ChapterBuilder::Reset();
        session_.emplace();
    }
    void TearDown() override {
        // The session goes first, so that the game is gone before the chapter table it was using
        // is cleared.
        session_.reset();
        ChapterBuilder::Reset();
    }

    json Send(const json& request) { return session_->Send(request); }
    // Asks for the state anew on each call. A result kept in a variable is a snapshot and has to
    // be fetched again after anything that changes the map.
    json Map() { return Send({{"op", "state"}})["state"]["map"]; }
    void Advance(double seconds) { Send({{"op", "advance"}, {"seconds", seconds}}); }
    // The tests here call this first, to get from launch to the map. The waits let the start-up
    // finish before the tap and the map open after it.
    void Play() {
        Advance(9);
        Send({{"op", "tap"}, {"path", "HomeCanvas/HomePage/PlayButton"}});
        Advance(1);
    }
    // Starts level `level` (unlocking it) and comes back to the map.
    void PlayAndLeave(int level) {
        Send({{"op", "start-level"}, {"level", level}});
        Advance(3);
        Send({{"op", "leave"}});
        Advance(3);
    }
    // A running total, so tests compare it before and after a step instead of expecting a fixed
    // number.
    int EnergySpent() { return Map()["energySpent"]; }
    // Needs a LevelMap in the node tree, because the found pointer is dereferenced without a
    // check.
    LevelMap& TheMap() { return *session_->app->GetLoop().Root().GetComponentInChildren<LevelMap>(true); }
    // Matches partially: one entry must carry every key of the item with an equal value, and its
    // other keys are ignored. An empty list matches nothing, and an item without keys matches the
    // first entry.
    static bool Has(const json& list, const json& item) {
        for (const json& entry : list) {
            bool all = true;
            for (const auto& [key, value] : item.items()) {
                // The key is looked for before it is read, since reading a missing key of a const
                // json object is undefined.
                all = all && entry.contains(key) && entry[key] == value;
            }
            if (all) {
                return true;
            }
        }
        return false;
    }

    // Optional so that SetUp and TearDown decide when the game starts and ends, in between the two
    // resets of the chapter table.
    std::optional<testing_support::GameSession> session_;
};

TEST_F(MapFlow, EnergyIsSpentOnlyOnAFreshTryAtTheNewestLevel) {
    Play();
    PlayAndLeave(15); // leaves a saved game of level 15
    ASSERT_EQ(session_->app->PlayerData().UnlockLevel(), 15);
    struct Case {
        const char* what;
        int level;
        bool dropSave;
        int spent;
    };
    int before = EnergySpent();
    // The order matters. The replay of level 3 has to leave the saved game of 15 in place for the
    // second case, and the third removes the file that the second wrote or kept, which turns the
    // same level into a fresh try costing one.
    for (const Case& c : {Case{"a replay", 3, false, 0}, Case{"the newest level with its saved game", 15, false, 0},
                          Case{"the newest level afresh", 15, true, 1}}) {
        SCOPED_TRACE(c.what);
        if (c.dropSave) {
            std::filesystem::remove(SaveCurrentLevelData::UnlockSaveFile());
        }
        Send({{"op", "tap-level"}, {"level", c.level}});
        // Entering a level waits for the energy icon to arrive, so the screen is checked only
        // after a second.
        Advance(1);
        EXPECT_EQ(Send({{"op", "state"}})["state"]["screen"], "level");
        EXPECT_EQ(GameManager::Instance().currentLevel, c.level);
        EXPECT_EQ(EnergySpent() - before, c.spent);
        // Taken again after each case, so that every expected number is the cost of that one tap.
        before = EnergySpent();
        Advance(2);
        Send({{"op", "leave"}});
        Advance(3);
    }
}

TEST_F(MapFlow, LeavingTheMapDuringTheEnergyFlightLeavesItsButtonsWorking) {
    Play();
    Send({{"op", "tap-level"}, {"level", 1}});
    // Home before the icon has arrived: the level is not entered.
    Send({{"op", "tap"}, {"path", "MapCanvas/LevelMap/Back"}});
    // Long enough for the icon to have arrived, as the same wait further down does enter the
    // level. Home must still be showing after it.
    Advance(1);
    EXPECT_EQ(Send({{"op", "state"}})["state"]["screen"], "home");
    Send({{"op", "tap"}, {"path", "HomeCanvas/HomePage/PlayButton"}});
    Advance(1);
    // The same button is tapped again, because the broken-off entry must not leave it blocked.
    Send({{"op", "tap-level"}, {"level", 1}});
    Advance(1);
    EXPECT_EQ(Send({{"op", "state"}})["state"]["screen"], "level");
}

TEST_F(MapFlow, ReachingLevelElevenUnlocksTheSecondChapterThenShowsTheGiftGuide) {
    Play();
    Send({{"op", "start-level"}, {"level", 10}});
    Advance(3);
    // Solves one word per pass and leaves three seconds for its effects. The limit of 30 keeps a
    // board that never empties from hanging the test.
    for (int i = 0; i < 30 && !session_->app->LevelScreen().session.RemainingWords().empty(); ++i) {
        session_->app->LevelScreen().SolveWord();
        Advance(3);
    }
    // Finishing level 10 raises the newest level to 11, the first of chapter 2, and that sets off
    // the unlock. Nothing below makes sense without it, so the test stops here if it fails.
    ASSERT_EQ(session_->app->PlayerData().UnlockLevel(), 11);
    // Back to the map from the win panel, as its map button leaves the level.
    session_->app->LevelScreen().LeaveGame();
    Advance(1.2); // the leave cover has lifted; the unlock waits its first two seconds
    json map = Map();
    EXPECT_TRUE(map["unlocking"]);
    EXPECT_TRUE(Has(map["headers"], {{"chapter", 2}, {"veiled", true}}));
    // Input is blocked while it plays.
    json tap = json::parse(session_->driver->HandleLine(json{{"op", "tap-level"}, {"level", 11}}.dump()));
    // The default of true makes an answer without an "ok" field fail the test too.
    EXPECT_FALSE(tap.value("ok", true)) << tap.dump();
    NewGuideCtrl* guide = session_->app->GetLoop().Root().GetComponentInChildren<NewGuideCtrl>(true);
    ASSERT_NE(guide, nullptr);
    // Still 0 while the unlock plays and 1 after it, which proves that the guide waits for the
    // unlock to end.
    EXPECT_EQ(guide->dailyGuidesShown, 0);
    Advance(5);
    map = Map();
    EXPECT_FALSE(map["unlocking"]);
    EXPECT_TRUE(Has(map["headers"], {{"chapter", 2}, {"veiled", false}}));
    EXPECT_TRUE(Has(map["buttons"], {{"level", 11}, {"look", "current"}, {"ring", true}}));
    EXPECT_EQ(TheMap().levelDic.at(10)->Look(), "done");
    EXPECT_EQ(guide->dailyGuidesShown, 1);
    EXPECT_EQ(guide->mapNewGuide, 0);
    // Only once: coming back at level 12 plays nothing.
    PlayAndLeave(12);
    EXPECT_FALSE(Map()["unlocking"]);
    EXPECT_EQ(guide->dailyGuidesShown, 1);
}

TEST_F(MapFlow, ScrollingPastThePlayersChapterDarkensTheBackgroundAndBackClearsIt) {
    Play();
    Loop& loop = session_->app->GetLoop();
    // Tells whether the loop has nothing due within the next tenth of a second. A running
    // animation would ask for its next frame sooner than that.
    const auto rests = [&loop] { return loop.NextDueTime() - loop.Time() > 0.1; };
    Advance(1);
    EXPECT_TRUE(rests()) << "a still map lets the window sleep";
    ASSERT_EQ(Map()["chapter"], 1);
    EXPECT_EQ(Map()["background"]["mask"], 0);
    // The player is at level 1, so chapter 2 is already beyond their chapter. Without a fling the
    // end values can be read at once, with no time advanced in between.
    Send({{"op", "scroll"}, {"dy", 3000}});
    json map = Map();
    EXPECT_EQ(map["chapter"], 2);
    EXPECT_EQ(map["background"]["mask"], 120);
    EXPECT_EQ(map["background"]["now"], "BackGround/1");
    EXPECT_EQ(map["background"]["nowAlpha"], 0);
    EXPECT_EQ(map["background"]["next"], "BackGround/3");
    EXPECT_EQ(map["background"]["nextAlpha"], 200);
    EXPECT_TRUE(map["backToNow"]);
    EXPECT_TRUE(rests());
    // Back by a quick fling: the darkening falls step by step as the pictures cross-fade.
    Send({{"op", "scroll"}, {"dy", -3000}, {"fling", true}});
    // One above the full mask of 120, so the first comparison accepts a mask that has not begun to
    // fall.
    int previous = 121;
    bool fell = false;
    // Goes frame by frame to stop on the very first frame that reports chapter 1; a longer step
    // could skip the fade that is sampled next. The limit ends the loop if the fling never gets
    // there.
    for (int frame = 0; frame < 240 && Map()["chapter"] != 1; ++frame) {
        Send({{"op", "advance"}, {"frames", 1}});
    }
    ASSERT_EQ(Map()["chapter"], 1);
    for (int frame = 0; frame < 40; ++frame) {
        const int mask = Map()["background"]["mask"];
        EXPECT_LE(mask, previous);
        // Remembers that a value strictly between 0 and 120 was seen. A jump from 120 to 0 would
        // satisfy the falling check above but not this one.
        fell = fell || (mask > 0 && mask < 120);
        previous = mask;
        Send({{"op", "advance"}, {"frames", 1}});
    }
    EXPECT_TRUE(fell) << "the mask fades rather than jumps";
    EXPECT_EQ(Map()["background"]["mask"], 0);
    Advance(6); // the glide of a fling dies down in about four seconds
    EXPECT_FALSE(Map()["moving"]);
    EXPECT_TRUE(rests());
}

TEST_F(MapFlow, TheLongestEditionBuildsOnlyTheChaptersAroundWhereThePlayerLooks) {
    Play();
    ASSERT_EQ(GameManager::Instance().totalLevel, 530);
    EXPECT_EQ(Map()["built"], json::parse("[1, 2]"));
    PlayAndLeave(300); // the map comes back centred on the level played
    Advance(1);
    json map = Map();
    EXPECT_EQ(map["chapter"], 30);
    // Chapters 1 and 2 were built when the map first opened and are kept; 29 to 31 are the visible
    // chapter and its neighbours.
    EXPECT_EQ(map["built"], json::parse("[1, 2, 29, 30, 31]"));
    EXPECT_TRUE(Has(map["buttons"], {{"level", 300}, {"look", "current"}, {"ring", true}}));
    // Five built chapters of ten levels each, out of the 530 levels of the edition.
    EXPECT_EQ(TheMap().levelDic.size(), 50u);
    // Only the chapters around the visible one are drawn.
    int shown = 0;
    for (const auto& [level, button] : TheMap().levelDic) {
        shown += button->GetNode().ActiveInHierarchy() ? 1 : 0;
    }
    // Chapters 29, 30 and 31 with ten buttons each. The other twenty, of chapters 1 and 2, still
    // exist but are inactive.
    EXPECT_EQ(shown, 30);
    // Scrolling on builds the next chapter as it comes near, not the far ones.
    Send({{"op", "scroll"}, {"dy", 2500}});
    EXPECT_EQ(Map()["built"], json::parse("[1, 2, 29, 30, 31, 32]"));
    // 530 levels make 53 lines of ten. The map must be taller than all of them although only six
    // chapters are built, or the player could not scroll to the rest.
    EXPECT_GT(TheMap().MapHeight(), 53 * LevelMap::kLineHeight);
}

TEST_F(MapFlow, NoLevelButtonOrChapterCardIsCutByTheBottomBarWhereTheMapRests) {
    struct Shape {
        int width;
        int height;
    };
    const std::vector<Shape> shapes = {{1080, 1920}, {1080, 2340}, {1536, 2048}};
    // Rising, so the first shape passes 11 and its unlock on the way to 48. On the later shapes 48
    // is already the newest level and the others are replays.
    const std::vector<int> levels = {2, 9, 11, 15, 20, 27, 34, 41, 48};
    Play();
    const auto cut = [this](const std::string& where) {
        const Rect bar = RectLayout::WorldRect(TheMap().levelButtonCtrl->GetNode());
        for (const auto* registry : {&TheMap().levelDic, &TheMap().chapterDic}) {
            for (const auto& [number, button] : *registry) {
                if (!button->GetNode().ActiveInHierarchy()) {
                    continue;
                }
                // The button with what it wears (its ring, its cash marker).
                std::vector<const Node*> parts{&button->GetNode()};
                for (const auto& child : button->GetNode().Children()) {
                    if (child->ActiveInHierarchy()) {
                        parts.push_back(child.get());
                    }
                }
                for (const Node* part : parts) {
                    const Rect rect = RectLayout::WorldRect(*part);
                    // Fails only for a part that lies on both sides of the bar's upper edge. With
                    // the edge at 200, a part from 180 to 240 is cut, while 100 to 190 is hidden
                    // whole and 200 to 260 is clear.
                    EXPECT_FALSE(rect.y < bar.Max().y && rect.Max().y > bar.Max().y)
                        << where << ": " << button->GetNode().Name() << "/" << part->Name() << " spans " << rect.y
                        << ".." << rect.Max().y << " across the bar's edge at " << bar.Max().y;
                }
            }
        }
    };
    for (const Shape& shape : shapes) {
        Send({{"op", "set-screen"}, {"width", shape.width}, {"height", shape.height}});
        for (const int level : levels) {
            const std::string where =
                std::to_string(shape.width) + "x" + std::to_string(shape.height) + " level " + std::to_string(level);
            PlayAndLeave(level); // the map comes back centred on it
            Advance(6);          // and the first chapter unlock, at 11, has played
            cut(where);
            const Rect button = RectLayout::WorldRect(TheMap().levelDic.at(level)->GetNode());
            // Stricter than the check before it, which a button wholly behind the bar would pass:
            // the level just played has to be above the bar.
            EXPECT_GT(button.y, RectLayout::WorldRect(TheMap().levelButtonCtrl->GetNode()).Max().y) << where;
        }
        // Back to the newest level from far up the map, and the chapter list's way to a chapter.
        Send({{"op", "scroll"}, {"dy", 4000}});
        Advance(1);
        TheMap().BackToNowClick();
        // Checked with no time advanced after the click, so the map has to rest in its place at
        // once.
        cut(std::to_string(shape.width) + " back to now");
        TheMap().mapToLevelSelection(2);
        cut(std::to_string(shape.width) + " chapter 2");
    }
}

} // namespace
