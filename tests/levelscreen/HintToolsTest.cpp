// The hint tools on the fixtures' small levels: what each press reveals, what it costs and what it reports.
#include "levelscreen/LevelScreenTest.h"

#include "board/ButtonCtrl.h"
#include "board/PropHintUI.h"
#include "board/SaveCurrentLevelData.h"
#include "platform/Animator.h"
#include "platform/Files.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/SettingsStore.h"

#include <algorithm>
#include <map>
#include <set>

using nlohmann::json;

namespace {
const char* kTips = "InGameCanvas/GamePanel/DownPanel/HintButtons/TipsButton";
const char* kShuffle = "InGameCanvas/GamePanel/DownPanel/HintButtons/ShuffleButton";
const char* kPropHint = "InGameCanvas/GamePanel/DownPanel/HintButtons/PropHintButton";
const char* kRemindNo = "PanelCanvas/RemindBuyCoinPanel/Sheet/NoButton";
const char* kRemindYes = "PanelCanvas/RemindBuyCoinPanel/Sheet/YesButton";

// The statistics uploads of one operation, as (object, entrance, tab).
std::vector<std::vector<std::string>> Uploads(const json& events, const std::string& operation) {
    // Fields are read with an empty string as default, so a field the event lacks appears as "" in
    // the result, as in {"", "1", ""} for a video start. Events stay in the order they were sent,
    // which lets a test compare the whole sequence at once.
    std::vector<std::vector<std::string>> found;
    for (const auto& event : events) {
        if (event.value("operationCode", "") == operation) {
            found.push_back(
                {event.value("statisticsObject", ""), event.value("entrance", ""), event.value("tabId", "")});
        }
    }
    return found;
}

// Design events carry a kind and a name rather than an operation code, so they are counted here
// and not through Uploads().
int DesignEvents(const json& events, const std::string& name) {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const json& event) {
        return event.value("kind", "") == "design" && event.value("name", "") == name;
    }));
}

// Gives (column, row) pairs in the snapshot's order. The tests compare the list as it stands, so
// that order matters to them.
std::vector<std::vector<int>> Glowing(const json& snapshot) {
    std::vector<std::vector<int>> cells;
    for (const auto& tile : snapshot["hints"]["glowing"]) {
        cells.push_back({tile["column"].get<int>(), tile["row"].get<int>()});
    }
    return cells;
}

bool Open(const json& snapshot, const std::string& panel) {
    const json& panels = snapshot["shell"]["panels"];
    return std::find(panels.begin(), panels.end(), panel) != panels.end();
}
} // namespace

class HintToolsTest : public LevelScreenTest {
protected:
    CurrentGameData& Data() { return app->PlayerData(); }
    // The half second lets the press take effect before the test looks. Tests that must see the
    // very moment of the press, or time it themselves, send the tap op directly instead.
    void Tap(const char* path) {
        Send({{"op", "tap"}, {"path", path}});
        Wait(0.5);
    }
    // Sets how the next rewarded videos end and after how many seconds. Call it before the level
    // starts, because the tip button's picture already depends on whether a video is ready.
    void RewardedVideo(const std::string& outcome, double seconds) {
        Send({{"op", "services"},
              {"set", {{"ads", {{"operations", {{"rewarded", {{"outcome", outcome}, {"delay", seconds}}}}}}}}}});
    }
    // Level 30 (BEAR, DEER, GOAT, LION in columns) with no free tips and too few coins
    // for one: the tip offers a video when one is ready.
    void StartWithoutCoins() {
        // With no free tip left and 10 coins against a price of 60, neither of the first two ways
        // to pay is open.
        Data().SetTipsToolCount(0);
        Data().SetMoney(10);
        Start(30);
        // A snapshot hands over the events gathered since the previous one, so this call discards
        // those of the level start and later checks see the presses alone.
        State();
    }
    // Index 0 of the hint buttons is the tip; the prop hint sits at index 2.
    json TipButton() { return State()["shell"]["hintButtons"][0]; }
};

TEST_F(HintToolsTest, TipsRevealTheWordLetterByLetterFreeFirstThenForCoins) {
    Data().SetMoney(200);
    Start(30);
    State();
    ASSERT_EQ(Data().TipsToolCount(), 2) << "a new player has two free tips";
    for (int press = 0; press < 3; ++press) {
        Tap(kTips);
    }
    json snapshot = State();
    EXPECT_EQ(Glowing(snapshot), (std::vector<std::vector<int>>{{0, 0}, {0, 1}, {0, 2}})) << "B, E, A of BEAR";
    EXPECT_EQ(Data().TipsToolCount(), 0);
    // Two presses use up the free tips and the third costs 60: 200 - 60 = 140.
    EXPECT_EQ(Data().Money(), 140) << "the third tip costs the tip price";
    // The first value tells how the press was paid for: "1" from a free count, "2" with coins, "3"
    // by video. The second is the tool, "1" for tips here and "2" for the shuffle, and the last is
    // the level.
    EXPECT_EQ(Uploads(snapshot["events"], "word_prop_click"),
              (std::vector<std::vector<std::string>>{{"1", "1", "30"}, {"1", "1", "30"}, {"2", "1", "30"}}));
    EXPECT_EQ(Uploads(snapshot["events"], "word_coin_expend"),
              (std::vector<std::vector<std::string>>{{"60", "1", "30"}}));
    EXPECT_EQ(DesignEvents(snapshot["events"], "propTips"), 3);
    EXPECT_EQ(std::count(snapshot["achievements"].begin(), snapshot["achievements"].end(), "05tips"), 3);
    EXPECT_EQ(snapshot["shell"]["coins"], "140") << "the coin counter follows";
    EXPECT_EQ(snapshot["shell"]["hintButtons"][0]["badge"], (json{{"price", "60"}}));

    // The last letter, then nothing more to reveal: further presses cost nothing.
    Tap(kTips);
    EXPECT_EQ(Glowing(State()).size(), 4u);
    // R, the fourth letter, costs another 60: 140 - 60 = 80. BEAR is then fully revealed, so the
    // two presses that follow must leave this sum alone.
    EXPECT_EQ(Data().Money(), 80);
    Tap(kTips);
    Tap(kTips);
    snapshot = State();
    EXPECT_EQ(Data().Money(), 80);
    EXPECT_TRUE(Uploads(snapshot["events"], "word_prop_click").empty());
    EXPECT_EQ(snapshot["hints"]["revealed"], 4);

    // A found word takes the glow away; the next tip starts on the next straight word.
    Swipe({0, 0}, {0, 3});
    EXPECT_TRUE(Glowing(State()).empty());
    Tap(kTips);
    EXPECT_EQ(Glowing(State()).size(), 1u);
}

TEST_F(HintToolsTest, NoStraightWordMakesTheTipAndThePropHintDoNothing) {
    SettingsStore::Shared().SetInt(CurrentGameData::propHintNewGuide, 1);
    Start(30);
    State();
    // None of the words still to find lies on the board in a line.
    CurrentGameData::themeWordListRemain = {ThemeWordObject{"ZEBRA"}};
    Tap(kTips);
    Tap(kPropHint);
    const json snapshot = State();
    EXPECT_TRUE(Glowing(snapshot).empty());
    EXPECT_FALSE(snapshot["hints"]["propHint"]["shown"].get<bool>());
    // Both counts keep their starting values, 2 tips and 5 daily prop hints: a press that finds no
    // word to show must not use up a free one.
    EXPECT_EQ(Data().TipsToolCount(), 2);
    EXPECT_EQ(Data().PropHintToolCountD(), 5);
    EXPECT_TRUE(Uploads(snapshot["events"], "word_prop_click").empty());
}

TEST_F(HintToolsTest, AVideoTipGlowsOnlyOnceTheVideoHasBeenWatched) {
    RewardedVideo("success", 3.0);
    StartWithoutCoins();
    json button = TipButton();
    EXPECT_EQ(button["picture"], "ExtraUI/icon_cp03_2");
    // While a video is on offer the button has no badge at all; the price of 60 comes back when no
    // video is ready.
    EXPECT_TRUE(button["badge"].is_null());

    Tap(kTips);
    json snapshot = State();
    EXPECT_TRUE(Glowing(snapshot).empty()) << "no letter while the video plays";
    EXPECT_EQ(Uploads(snapshot["events"], "word_prop_click"),
              (std::vector<std::vector<std::string>>{{"3", "1", "30"}}));
    EXPECT_EQ(Uploads(snapshot["events"], "video_trigger_show"),
              (std::vector<std::vector<std::string>>{{"", "1", ""}}));
    EXPECT_EQ(Uploads(snapshot["events"], "word_video_start"), (std::vector<std::vector<std::string>>{{"", "1", ""}}));
    // Tap() has already let 0.5 seconds pass, so this reaches 2.5 of the video's 3 seconds. The
    // next wait takes it to 3.5, past the end.
    Wait(2.0);
    EXPECT_TRUE(Glowing(State()).empty()) << "the video ends 3 s after the press";
    Wait(1.0);
    snapshot = State();
    EXPECT_EQ(Glowing(snapshot), (std::vector<std::vector<int>>{{0, 0}}));
    EXPECT_EQ(DesignEvents(snapshot["events"], "videoTips"), 1);
    // The daily video count runs down from 5, so one watched video leaves 4, while coins and free
    // tips stay as they were.
    EXPECT_EQ(Data().VideoWatchDaily(), 4);
    EXPECT_EQ(Data().Money(), 10);
    EXPECT_EQ(Data().TipsToolCount(), 0);
    EXPECT_EQ(TipButton()["picture"], "ExtraUI/icon_cp03_2") << "the next video is offered again";
}

TEST_F(HintToolsTest, AVideoClosedEarlyOrFailingGrantsAndChargesNothing) {
    for (const char* outcome : {"cancel", "failure"}) {
        RewardedVideo(outcome, 1.0);
        // Both outcomes run in the same game, so the counts and coins are set again and the level
        // restarted for each round.
        StartWithoutCoins();
        Tap(kTips);
        // Together with the wait inside Tap() this makes 2 seconds, well past the 1 second after
        // which the video ends.
        Wait(1.5);
        const json snapshot = State();
        EXPECT_TRUE(Glowing(snapshot).empty()) << outcome;
        EXPECT_EQ(DesignEvents(snapshot["events"], "videoTips"), 0) << outcome;
        EXPECT_EQ(Data().VideoWatchDaily(), 5) << outcome;
        EXPECT_EQ(Data().Money(), 10) << outcome;
        EXPECT_FALSE(Open(snapshot, "remindBuyCoin")) << outcome;
    }
}

TEST_F(HintToolsTest, WithoutCoinsOrVideoTheReminderOpensAndLeadsToTheShop) {
    RewardedVideo("notReady", 0.5);
    StartWithoutCoins();
    json button = TipButton();
    // Unlike icon_cp03_2, the picture seen when a video can be played, this one goes with a coin
    // price, even though the player cannot pay it.
    EXPECT_EQ(button["picture"], "ExtraUI/icon_cp03");
    EXPECT_EQ(button["badge"], (json{{"price", "60"}}));

    Tap(kTips);
    json snapshot = State();
    EXPECT_TRUE(Open(snapshot, "remindBuyCoin"));
    EXPECT_TRUE(Glowing(snapshot).empty());
    EXPECT_EQ(Data().Money(), 10);
    // Opening the reminder is not a use of the tool, so no click is uploaded for it.
    EXPECT_TRUE(Uploads(snapshot["events"], "word_prop_click").empty());
    Tap(kRemindNo);
    EXPECT_FALSE(Open(State(), "remindBuyCoin"));

    // The shuffle alike; "Yes" goes to the shop from the coin reminder.
    Data().SetResetToolCount(0);
    Tap(kShuffle);
    EXPECT_TRUE(Open(State(), "remindBuyCoin"));
    Tap(kRemindYes);
    snapshot = State();
    EXPECT_FALSE(Open(snapshot, "remindBuyCoin"));
    EXPECT_EQ(Uploads(snapshot["events"], "word_shop_enter"), (std::vector<std::vector<std::string>>{{"", "3", ""}}));
    EXPECT_EQ(Data().Money(), 10);
}

TEST_F(HintToolsTest, AShuffleLaysTheSameLettersOutAnewFreeFirstThenForCoins) {
    Data().SetMoney(200);
    Start(30);
    // One free tip makes B glow before the shuffling, and the snapshot after it takes away the
    // tip's own events.
    Tap(kTips);
    State();
    const auto letters = [this] {
        std::string all;
        for (const std::string& column : Columns()) {
            all += column;
        }
        // Sorting removes the layout, so two boards with the same letters give the same string
        // wherever the letters lie.
        std::sort(all.begin(), all.end());
        return all;
    };
    const std::string before = letters();
    // Each snapshot holds the events since the one before, so those of the three presses have to
    // be collected here. The loop takes its snapshot before it calls letters(), because Columns()
    // asks for a state too and would swallow them.
    json events = json::array();
    for (int press = 0; press < 3; ++press) {
        Tap(kShuffle);
        Wait(2.5);
        const json snapshot = State();
        events.insert(events.end(), snapshot["events"].begin(), snapshot["events"].end());
        EXPECT_FALSE(snapshot["board"]["moving"].get<bool>()) << "press " << press;
        EXPECT_EQ(letters(), before) << "press " << press;
        // The paid letter glows on: B of BEAR, wherever the shuffle put it.
        ASSERT_EQ(Glowing(snapshot).size(), 1u) << "press " << press;
        EXPECT_EQ(snapshot["hints"]["glowing"][0]["letter"], "B") << "press " << press;
        EXPECT_EQ(snapshot["hints"]["revealed"], 1) << "press " << press;
    }
    EXPECT_EQ(Data().ResetToolCount(), 0);
    // Two shuffles are free and the third costs 40: 200 - 40 = 160. The tip beforehand was a free
    // one.
    EXPECT_EQ(Data().Money(), 160);
    EXPECT_EQ(Uploads(events, "word_prop_click"),
              (std::vector<std::vector<std::string>>{{"1", "2", "30"}, {"1", "2", "30"}, {"2", "2", "30"}}));
    EXPECT_EQ(Uploads(events, "word_coin_expend"), (std::vector<std::vector<std::string>>{{"40", "2", "30"}}));
    EXPECT_EQ(DesignEvents(events, "propShuffle"), 3);
}

// The bar hidden during a press's 0.8 seconds (a panel over it, the level left) stops the effect's
// timer; shown again, the button has no halo left on it.
TEST_F(HintToolsTest, APressEffectCutShortByAHiddenBarIsGoneWhenTheBarShowsAgain) {
    Data().SetMoney(200);
    Start(30);
    Send({{"op", "tap"}, {"path", kTips}});
    EXPECT_TRUE(TipButton()["effect"].get<bool>());
    Node* bar = app->GetLoop().Find("InGameCanvas/GamePanel/DownPanel/HintButtons");
    ASSERT_NE(bar, nullptr);
    bar->SetActive(false);
    // One second is longer than the effect's 0.8, so the effect would have ended by itself had the
    // bar stayed visible.
    Wait(1.0);
    bar->SetActive(true);
    Wait(0.1);
    EXPECT_FALSE(TipButton()["effect"].get<bool>());
}

TEST_F(HintToolsTest, PaidTipsGlowOnTheShuffledBoardAndASaveMeanwhileHoldsThatBoard) {
    // Level 30 shows every letter; on level 31, the newest, the new board starts behind question marks.
    for (const int level : {30, 31}) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Two tips are spent before the shuffle and one after it, so three free ones keep coins
        // out of this test.
        Data().SetTipsToolCount(3);
        Start(level);
        Tap(kTips);
        Tap(kTips);
        ASSERT_EQ(Glowing(State()), (std::vector<std::vector<int>>{{0, 0}, {0, 1}})) << "B, E of BEAR";
        // The app goes to the background while the old tiles go: what is saved is the board that comes.
        Send({{"op", "tap"}, {"path", kShuffle}});
        // This is early in the shuffle, with the old tiles still leaving. The pause has to save
        // the new layout, not the one on screen.
        Wait(0.2);
        Send({{"op", "pause"}});
        Send({{"op", "resume"}});
        Wait(2.5);
        std::string error;
        // A missing save file becomes empty text, which is expected to fail to parse and so stop
        // the test at the assertion with its message.
        const auto saved =
            SaveCurrentLevelData::Parse(Files::ReadText(SaveCurrentLevelData::UnlockSaveFile()).value_or(""), error);
        ASSERT_TRUE(saved) << error;
        std::vector<std::vector<int>> savedTiles;
        for (const LetterObject& letter : saved->letters) {
            // Position and letter are kept together, so a save with the right letters in the wrong
            // places fails the comparison.
            savedTiles.push_back({letter.position.x, letter.position.y, letter.letter});
        }
        std::vector<std::vector<int>> boardTiles;
        std::vector<std::vector<int>> glowingPlaces;
        // Walks the board column by column and upwards in each. The saved tiles and the saved
        // glowing places are compared without sorting, so the save has to keep this order too.
        for (const auto& stack : Grid().tileList) {
            for (const TileCtrl* tile : stack) {
                boardTiles.push_back({tile->posIndex.x, tile->posIndex.y, tile->letterCode});
                if (tile->HintSelected) {
                    glowingPlaces.push_back({tile->posIndex.x, tile->posIndex.y});
                    EXPECT_FALSE(tile->questionMark) << "a paid letter shows";
                }
            }
        }
        EXPECT_EQ(savedTiles, boardTiles);
        std::vector<std::vector<int>> savedGlowing;
        for (const Vector2Int at : saved->hinted) {
            savedGlowing.push_back({at.x, at.y});
        }
        EXPECT_EQ(savedGlowing, glowingPlaces);
        // B and E of BEAR glow where they now lie, and the next tip reveals its A.
        const std::vector<TileCtrl*> bear = Grid().WordTiles(0);
        ASSERT_EQ(bear.size(), 4u);
        EXPECT_EQ(Glowing(State()), (std::vector<std::vector<int>>{{bear[0]->posIndex.x, bear[0]->posIndex.y},
                                                                   {bear[1]->posIndex.x, bear[1]->posIndex.y}}));
        Tap(kTips);
        EXPECT_TRUE(bear[2]->HintSelected);
        EXPECT_EQ(State()["hints"]["revealed"], 3);
    }
}

TEST_F(HintToolsTest, ThePropHintShowsThreeLettersOfTheWordThenGreysOut) {
    SettingsStore::Shared().SetInt(CurrentGameData::propHintNewGuide, 1);
    Data().SetMoney(200);
    Data().SetPropHintToolCountD(1);
    Data().SetPropHintToolCountL(1);
    Start(4);
    json snapshot = State();
    // The badge sets the daily count against the allowance of 5; the lasting count is not part of
    // it.
    EXPECT_EQ(snapshot["shell"]["hintButtons"][2]["badge"], (json{{"free", "1/5"}}));
    EXPECT_EQ(snapshot["shell"]["hintButtons"][2]["picture"], "ExtraUI/icon_cp12");
    for (int press = 0; press < 3; ++press) {
        Tap(kPropHint);
    }
    snapshot = State();
    std::vector<std::string> shown = snapshot["hints"]["propHint"]["letters"];
    ASSERT_EQ(shown.size(), 3u);
    // LETTER has four different letters, L, E, T and R, and those come before any repeat, so three
    // presses can't show the same one twice.
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 3u) << "LETTER: no letter twice in three";
    for (const std::string& letter : shown) {
        EXPECT_NE(std::string("LETR").find(letter), std::string::npos) << letter;
    }
    // The daily allowance first, then the lasting count, then coins.
    EXPECT_EQ(Data().PropHintToolCountD(), 0);
    EXPECT_EQ(Data().PropHintToolCountL(), 0);
    // The first press takes the daily count, the second the lasting one, and the third costs 80:
    // 200 - 80 = 120.
    EXPECT_EQ(Data().Money(), 120);
    // Here the tool code changes with the source: "5" for the daily allowance, "4" for the lasting
    // count and for coins.
    EXPECT_EQ(Uploads(snapshot["events"], "word_prop_click"),
              (std::vector<std::vector<std::string>>{{"1", "5", "4"}, {"1", "4", "4"}, {"2", "4", "4"}}));
    EXPECT_EQ(Uploads(snapshot["events"], "word_coin_expend"),
              (std::vector<std::vector<std::string>>{{"80", "4", "4"}}));
    EXPECT_EQ(DesignEvents(snapshot["events"], "propHintFree"), 1);
    // A press from the lasting count is reported as paid although no coins leave the purse, so it
    // adds to the one bought with coins.
    EXPECT_EQ(DesignEvents(snapshot["events"], "propHintPaid"), 2);
    const json button = snapshot["shell"]["hintButtons"][2];
    EXPECT_EQ(button["picture"], "ExtraUI/icon_cp13_1");
    EXPECT_FALSE(button["interactable"].get<bool>());

    // A fourth press (the greyed button takes no tap) does nothing.
    Game().PressPropHintTool();
    snapshot = State();
    EXPECT_EQ(snapshot["hints"]["propHint"]["letters"].size(), 3u);
    EXPECT_EQ(Data().Money(), 120);
    EXPECT_TRUE(Uploads(snapshot["events"], "word_prop_click").empty());

    // A found word empties the panel and the button can be pressed again.
    Swipe({0, 0}, {0, 5});
    snapshot = State();
    EXPECT_FALSE(snapshot["hints"]["propHint"]["shown"].get<bool>());
    EXPECT_TRUE(snapshot["shell"]["hintButtons"][2]["interactable"].get<bool>());
}

TEST(PropHintOrder, DifferentLettersComeFirstInEveryOrderThenTheRepeatedOnes) {
    const std::vector<std::string> letter = {"L", "E", "T", "T", "E", "R"};
    std::map<std::string, int> orders;
    for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
        // Seeding before each call makes every jumble repeatable, so a failing seed can be run
        // again by itself.
        Random::InitState(seed);
        const std::vector<std::string> jumbled = PropHintUI::JumbleLetters(letter);
        ASSERT_EQ(jumbled.size(), 6u);
        std::vector<std::string> first(jumbled.begin(), jumbled.begin() + 4);
        std::vector<std::string> sorted = first;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<std::string>{"E", "L", "R", "T"})) << "seed " << seed;
        // The repeats follow in the word's order: T, then E.
        ASSERT_EQ(jumbled[4], "T");
        ASSERT_EQ(jumbled[5], "E");
        orders[first[0] + first[1] + first[2] + first[3]] += 1;
    }
    // Four letters can be ordered in 4 x 3 x 2 x 1 = 24 ways.
    EXPECT_EQ(orders.size(), 24u) << "every order of the four different letters comes up";
    for (const auto& [order, count] : orders) {
        // 2000 jumbles over 24 orders give about 83 each, with a usual spread of about 9. A floor
        // of 40 therefore tolerates chance but catches a lopsided shuffle, and the fixed seeds
        // keep the outcome the same on each run.
        EXPECT_GT(count, 40) << order << " (about 83 expected)";
    }
}

TEST_F(HintToolsTest, ThePropHintTutorialGivesTheAllowanceAfterItsHint) {
    SettingsStore::Shared().SetInt(CurrentGameData::propHintNewGuide, 1);
    Data().SetPropHintToolCountD(0);
    Data().SetPropHintToolCountL(0);
    Data().SetMoney(200);
    Start(30);
    Game().NewPropHintTool();
    const json snapshot = State();
    EXPECT_EQ(snapshot["hints"]["propHint"]["letters"].size(), 1u);
    // The count is a full 5 and not 4, because the allowance is set after the tutorial's hint and
    // that hint is not taken from it.
    EXPECT_EQ(Data().PropHintToolCountD(), 5);
    EXPECT_EQ(Data().PropHintToolCountL(), 1);
    EXPECT_EQ(snapshot["shell"]["hintButtons"][2]["badge"], (json{{"free", "5/5"}}));
}

TEST_F(HintToolsTest, TheDailyNoticeShowsOnceTheBoardHasDroppedIn) {
    SettingsStore::Shared().SetInt(CurrentGameData::propHintNewGuide, 1);
    Data().SetPropHintDailyShow(2);
    // Sent directly, since Start() lets three seconds pass and the moment the drop ends would be
    // missed.
    Send({{"op", "start-level"}, {"level", 30}});
    EXPECT_EQ(Data().PropHintDailyShow(), 0) << "taken at once, shown once";
    Node* button = app->GetLoop().Find("/" + std::string(kPropHint));
    ASSERT_NE(button, nullptr);
    auto* animator = button->GetComponent<Animator>();
    // (The fixtures ship no sounds, so the notice's clip is not heard here.)
    bool announced = false;
    // Looks at the button every 0.1 seconds for at most 5 seconds, and stops as soon as the notice
    // begins.
    for (int step = 0; step < 50 && !announced; ++step) {
        Wait(0.1);
        announced = animator->CurrentState() == "DailyShow1";
        // On each step either the notice is on or the board is still dropping. A notice that came
        // a whole step after the drop would fail here, while the check after the loop catches one
        // that came too early.
        EXPECT_TRUE(announced || !Grid().finishInit) << "the notice comes as the drop ends";
    }
    ASSERT_TRUE(announced);
    EXPECT_TRUE(Grid().finishInit);
    // It had to wait for the drop, so it shows the first kind of notice; its end puts the button back at rest.
    Wait(2.0);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(animator->GetInteger("Type"), 0);
}

TEST_F(HintToolsTest, TheShuffleTutorialShufflesAFifthOfASecondLater) {
    Start(30);
    Game().NewGuideShuffle();
    // The loop runs 60 frames a second, so 0.2 seconds are 12 frames. After 11 both free shuffles
    // must still be there, and the twelfth uses one.
    app->GetLoop().AdvanceFrames(11);
    EXPECT_EQ(Data().ResetToolCount(), 2) << "the frame before 0.2 seconds have passed";
    app->GetLoop().AdvanceFrames(1);
    EXPECT_EQ(Data().ResetToolCount(), 1);
}
