// The win panel through the headless driver: the chapter bar and its reward,
// the percentile line, replays, the video claim, the score count and the Next
// button's energy. Words are found with the test switch SolveWord.
#include "app/GameApp.h"
#include "app/SimOps.h"
#include "board/WordGame.h"
#include "features/StrengthController.h"
#include "features/UIPanelCtrl.h"
#include "features/VideoPanelUI.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/SettingsStore.h"
#include "platform/headless/SimDriver.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"
#include "progression/LanguageUISetting.h"
#include "progression/WinPanelCtrl.h"
#include "services/CompanySDKInterfacesWindfall.h"
#include "services/WindfallData.h"
#include "services/WindfallSDK.h"
#include "sim/AdSdkStandIn.h"
#include "sim/ServicesConfig.h"
#include "store/OneTimeOfferInitialization.h"
#include "support/GameSession.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <optional>

using nlohmann::json;

namespace {

// Gives each test its own game session, driven by JSON requests and by direct calls on the live
// panel. A test wins a level with WinLevel, steps simulated time with Advance and reads the panel
// from a state snapshot. Times in the tests count from WinLevel's return, which comes about 0.1 s
// after the last word.
class WinPanel : public ::testing::Test {
protected:
    void SetUp() override {
        // The offer list is process-wide, so offers left by an earlier test would carry over into
        // this session.
        OneTimeOfferInitialization::product1ContentsList.clear();
        session_.emplace();
        // No rewarded video unless a test asks for one.
        Videos(ServiceOutcome::NotReady);
    }
    void TearDown() override {
        // The session ends first, so no running game sees the service settings and the cash
        // library's state being reset.
        session_.reset();
        ServicesConfig::Shared().Clear();
        CompanySDKInterfacesWindfall::ResetForTests();
    }

    // How the ad SDK's stand-in answers a rewarded video: it plays for a second.
    static void Videos(ServiceOutcome outcome) {
        ServicesConfig::Shared().Set("ads", AdSdkStandIn::kRewardedOperation, ServiceBehaviour{outcome, 1.0});
    }

    json Send(const json& request) { return session_->Send(request); }
    // A snapshot also uses up the events reported since the one before. Panel goes through here
    // too, so a test that counts events must not look at the panel between the action and the
    // count.
    json State() { return Send({{"op", "state"}})["state"]; }
    json Panel() { return State()["winPanel"]; }
    void Advance(double seconds) { Send({{"op", "advance"}, {"seconds", seconds}}); }
    WordGame& Game() { return session_->app->LevelScreen(); }
    CurrentGameData& Data() { return session_->app->PlayerData(); }
    WinPanelCtrl& Win() { return *Game().uiPanelCtrl->winPanelCtrl; }

    // Plays level `level` to its last word; the win panel opens about a frame later.
    void WinLevel(int level, int unlockLevel) {
        // Skipped when the level is already unlocked, as after a win: winning 20 unlocks 21, and
        // WinLevel(21, 21) then plays on from there.
        if (Data().UnlockLevel() != unlockLevel) {
            Data().SetUnlockLevel(unlockLevel);
        }
        Send({{"op", "start-level"}, {"level", level}, {"unlock", false}});
        Advance(3);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(GameManager::Instance().currentLevel, level);
        // The bound of 30 ends the loop should a word never be accepted; the assertion after it
        // then fails instead of the test hanging.
        for (int i = 0; i < 30 && !Game().session.RemainingWords().empty(); ++i) {
            Game().SolveWord();
            // Earlier words get 2 s to settle. The last gets only 0.1 s, so the caller meets the
            // panel at the start of its animation.
            Advance(Game().session.RemainingWords().empty() ? 0.1 : 2.0);
        }
        ASSERT_TRUE(Game().session.RemainingWords().empty());
    }
    // Chapter-reward payments reported since the last snapshot (the stand-in logs them a moment later).
    int CoinGets() {
        Advance(1.0);
        int count = 0;
        // Held in a local because looping straight over a member of the temporary snapshot would
        // leave a dangling reference.
        const json events = State()["events"];
        for (const json& event : events) {
            // An event without one of these keys yields an empty string and is passed over.
            if (event.value("operationCode", std::string()) == "word_coin_get" &&
                event.value("entrance", std::string()) == "1") {
                ++count;
            }
        }
        return count;
    }

    // Optional so that SetUp can clear the offer list before the game is built, and TearDown can
    // end the game before the resets.
    std::optional<testing_support::GameSession> session_;
};

// Level 20 is the tenth win of its chapter: (20 - 1) mod 10 = 9 stands before it, and the stored
// count wraps to (21 - 1) mod 10 = 0 after it. The money is paid as the panel opens, while the
// bar, the chest and the coin counter follow later. The test therefore checks the stored money and
// the shown coins separately.
TEST_F(WinPanel, WinningUnlockLevel20PaysTheChapterRewardOnce) {
    const GameDataSetting& tuning = Data().GameSettingData;
    const int before = Data().Money();
    WinLevel(20, 20);
    Advance(0.2);
    json panel = Panel();
    EXPECT_EQ(panel["bar"], "9/10") << "the bar starts where the chapter stood before the win";
    EXPECT_EQ(panel["chest"], "closed");
    EXPECT_EQ(Data().ChapterUnlockRewardCount(), 0) << "0: the chapter is complete";
    EXPECT_EQ(Data().Money(), before + tuning.ChapterUnlockReward) << "paid at once, in the first step";

    Advance(5);
    panel = Panel();
    EXPECT_EQ(panel["barValue"], 10.0);
    EXPECT_EQ(panel["chest"], "open");
    EXPECT_EQ(panel["chestOpens"], 1);
    EXPECT_EQ(panel["ending"], "chapterReward");
    EXPECT_EQ(panel["buttons"], json::array({"claim"})) << "no video is ready";
    EXPECT_EQ(panel["chapterReward"]["amount"], "+ " + std::to_string(tuning.ChapterUnlockReward));
    EXPECT_EQ(State()["shell"]["coins"], std::to_string(before)) << "the counter waits for the coins";

    EXPECT_EQ(Send({{"op", "claim"}})["pressed"], "claim");
    Advance(1.5);
    // Only the shown counter changes with the claim; the stored money has held this sum since the
    // win.
    EXPECT_EQ(State()["shell"]["coins"], std::to_string(before + tuning.ChapterUnlockReward));
    Advance(3);
    const json state = State();
    EXPECT_EQ(state["screen"], "level") << "21 is neither the tutorial's nor the quests' level";
    EXPECT_EQ(state["level"], 21);
    EXPECT_EQ(Data().Money(), before + tuning.ChapterUnlockReward) << "claiming adds nothing more";
    // Still 1 after the claim and the change of level, so neither opened the chest a second time.
    EXPECT_EQ(Win().chestOpens, 1);
}

// Compares world rectangles and pivots instead of local offsets, so the check holds whatever the
// parents' scale or position. A lid at rest, closed or open, must fill the body's frame; while it
// turns, only its pivot has to stay on the hinge.
TEST_F(WinPanel, TheChestsLidRestsOnItsBodyAndOpensAboutItsHinge) {
    const auto rectOf = [this](const char* part) {
        Node* node = Win().BoxObject->FindChild(part);
        // A lambda that returns a value cannot use ASSERT, so a missing part is reported here and
        // an empty rectangle returned instead of following a null pointer.
        EXPECT_NE(node, nullptr) << part;
        return node != nullptr ? RectLayout::WorldRect(*node) : Rect{};
    };
    const auto shown = [this](const char* part) {
        Node* node = Win().BoxObject->FindChild(part);
        return node != nullptr && node->ActiveInHierarchy();
    };
    const auto expectOnTheBody = [&](const char* lid) {
        const Rect a = rectOf(lid);
        const Rect body = rectOf("Body");
        // Compares x, y, width and height in turn, each within half a unit.
        for (const auto& [mine, its] : {std::pair{a.x, body.x}, std::pair{a.y, body.y}, std::pair{a.width, body.width},
                                        std::pair{a.height, body.height}}) {
            EXPECT_NEAR(mine, its, 0.5f) << lid << " lies on the body's frame";
        }
    };
    // The hinge: where a lid's pivot stands, on the line across the body's frame.
    const auto expectOnTheHinge = [&](const char* lid) {
        const Rect body = rectOf("Body");
        const Vector2 pivot = RectLayout::WorldPosition(*Win().BoxObject->FindChild(lid));
        EXPECT_NEAR(pivot.x, body.Center().x, 0.5f) << lid;
        // The hinge lies six tenths up the body: a body at y 100 with height 50 has it at 130.
        EXPECT_NEAR(pivot.y, body.y + 0.6f * body.height, 0.5f) << lid;
    };
    WinLevel(20, 20);
    Advance(0.2);
    ASSERT_TRUE(shown("Lid"));
    EXPECT_FALSE(shown("LidOpen"));
    expectOnTheBody("Lid");
    // The chest opens 1.05 s after the panel: the closed lid folds onto the hinge, the opened one rises from it.
    Advance(0.95);
    ASSERT_EQ(Panel()["chest"], "open");
    // Steps one frame at a time to catch the lids in mid-turn. Either may be showing in a given
    // frame, so both are tried and a hidden one is skipped.
    for (int frame = 0; frame < 40; ++frame) {
        for (const char* lid : {"Lid", "LidOpen"}) {
            if (shown(lid)) {
                SCOPED_TRACE("frame " + std::to_string(frame));
                expectOnTheHinge(lid);
            }
        }
        Send({{"op", "advance"}, {"frames", 1}});
    }
    EXPECT_FALSE(shown("Lid"));
    ASSERT_TRUE(shown("LidOpen"));
    expectOnTheBody("LidOpen"); // open, the lid stands whole on its hinge

    // The next chapter's chest is closed again.
    Send({{"op", "next"}});
    Advance(3);
    // The same panel serves the next win, so the lids must have been put back: Lid shown, LidOpen
    // hidden.
    WinLevel(21, 21);
    Advance(0.2);
    EXPECT_TRUE(shown("Lid"));
    EXPECT_FALSE(shown("LidOpen"));
}

// The bar starts at (level - 1) mod 10, so 20, 21 and 23 start at 9, 0 and 2. Winning level 20
// makes U 21, and 21 - 1 = 20 is not above 20, so there is no line; level 21 gives 21 > 20 and is
// the first to show it.
TEST_F(WinPanel, ThePercentileLineShowsAfterLevel20) {
    struct Case {
        int level;
        const char* barBefore;
        const char* barAfter;
        bool line;
    };
    // U - 1 is the level won: the line needs U - 1 > 20.
    const Case cases[] = {{20, "9/10", "10/10", false}, {21, "0/10", "1/10", true}, {23, "2/10", "3/10", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        WinLevel(c.level, c.level);
        Advance(0.2);
        EXPECT_EQ(Panel()["bar"], c.barBefore);
        EXPECT_EQ(Panel()["percentile"], nullptr) << "hidden until the score has counted up";
        // 0.2 + 1.6 = 1.8 s lies past the count, which starts at 1.05 s and takes half a second.
        Advance(1.6);
        const json panel = Panel();
        if (c.level != 20) {
            EXPECT_EQ(panel["bar"], c.barAfter);
        }
        const std::string rank = Win().RankText(Win().getScore(), Data().RankIndex());
        // An empty rank would let the search below succeed on a bare percent sign.
        ASSERT_FALSE(rank.empty());
        EXPECT_NE(rank, "0");
        if (c.line) {
            EXPECT_EQ(panel["percentile"],
                      LanguageUISetting::ReplaceNumber(LanguageUISetting::DisplayWord["win_brilliance_text"], rank));
            EXPECT_NE(panel["percentile"].get<std::string>().find(rank + "%"), std::string::npos);
        } else {
            // Empty text differs from the null seen earlier: the count is over, but this level has
            // no line to show.
            EXPECT_EQ(panel["percentile"], "");
        }
        // The cases share one session, so the panel is closed before the next level is won.
        Game().uiPanelCtrl->HideWinPanel();
    }
}

TEST_F(WinPanel, AReplayedLevelLeavesTheBarStillAndPaysNothing) {
    struct Case {
        int unlockLevel;
        int level;
        const char* bar;
    };
    // The stored chapter count is the one the newest win left: (U - 1) mod 10.
    const Case cases[] = {{15, 12, "4/10"}, {21, 5, "0/10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("replay of " + std::to_string(c.level));
        // Set by hand because the unlock level is jumped to, without the wins that would have
        // counted: 14 mod 10 = 4 and 20 mod 10 = 0. In the second case a finished chapter must
        // show an empty bar, not a full one.
        Data().SetChapterUnlockRewardCount((c.unlockLevel - 1) % 10);
        WinLevel(c.level, c.unlockLevel);
        const int money = Data().Money();
        Advance(0.2);
        EXPECT_EQ(Panel()["bar"], c.bar);
        const float start = Panel()["barValue"].get<float>();
        Advance(3);
        const json panel = Panel();
        EXPECT_EQ(panel["bar"], c.bar);
        // Exact equality of floats is right here, since a bar that is never moved keeps the same
        // value.
        EXPECT_EQ(panel["barValue"].get<float>(), start) << "the bar does not move";
        EXPECT_EQ(panel["chest"], "closed");
        EXPECT_EQ(panel["energyIcon"], false) << "a replay costs no energy";
        EXPECT_EQ(panel["buttons"], json::array({"next"})) << "no emotion question after a replay";
        EXPECT_EQ(Data().Money(), money);
        EXPECT_EQ(Data().UnlockLevel(), c.unlockLevel);
        Game().uiPanelCtrl->HideWinPanel();
    }
}

// The chapter reward is paid at the win, before any choice. The video then adds only the
// difference, WatchVideoReward - ChapterUnlockReward, so the total is the video reward and not the
// sum of both.
TEST_F(WinPanel, AWatchedVideoRaisesTheChapterRewardToTheVideoReward) {
    const GameDataSetting& tuning = Data().GameSettingData;
    // Replaces the NotReady answer from SetUp before the level is won, so the panel finds a video
    // and offers claimWithVideo and noThanks in place of claim.
    Videos(ServiceOutcome::Success);
    const int before = Data().Money();
    WinLevel(20, 20);
    Advance(6);
    EXPECT_EQ(Panel()["buttons"], json::array({"claimWithVideo", "noThanks"}));
    EXPECT_EQ(Panel()["chapterReward"]["videoAmount"], "+ " + std::to_string(tuning.WatchVideoReward));
    State(); // drop the events so far
    EXPECT_EQ(Send({{"op", "claim"}, {"video", true}})["pressed"], "claimWithVideo");
    EXPECT_EQ(Data().Money(), before + tuning.ChapterUnlockReward) << "nothing more while the video plays";
    Advance(1.5); // the video plays, closes, and its reward is granted
    EXPECT_EQ(Data().Money(), before + tuning.WatchVideoReward) << "the chapter pays the video reward in total";
    EXPECT_TRUE(Data().FinishedVideo);
    EXPECT_EQ(CoinGets(), 1);
    EXPECT_EQ(Panel()["chapterReward"]["amount"], "+ " + std::to_string(tuning.WatchVideoReward));
    Advance(4);
    EXPECT_EQ(State()["level"], 21);
    EXPECT_FALSE(Data().FinishedVideo) << "cleared when the next level starts";
    EXPECT_EQ(Data().Money(), before + tuning.WatchVideoReward);
}

// The plain reward is already in the player's money when the video is cancelled, so the claim has
// nothing to add. The two extra claims call the panel directly and so reach it even if its buttons
// are gone; the payment must still be reported once.
TEST_F(WinPanel, AFailedVideoPaysThePlainRewardOnceAndNeverTwice) {
    const GameDataSetting& tuning = Data().GameSettingData;
    Videos(ServiceOutcome::Cancel); // the player closes the video early
    const int before = Data().Money();
    WinLevel(20, 20);
    Advance(6);
    State();
    Send({{"op", "claim"}, {"video", true}});
    Win().ClaimWithAD(); // a second tap while the video plays
    Advance(1.5);
    Win().ClaimWithoutAD(); // the plain claim tapped as well: the reward is claimed already
    EXPECT_FALSE(Data().FinishedVideo);
    EXPECT_EQ(CoinGets(), 1);
    Advance(5);
    EXPECT_EQ(State()["level"], 21) << "went on once";
    EXPECT_EQ(Data().Money(), before + tuning.ChapterUnlockReward);
}

TEST_F(WinPanel, ThePercentileLineWaitsForTheScoreToCountUp) {
    // A replay adds nothing to the total score: the line shows as soon as the count would start.
    WinLevel(25, 30);
    Advance(0.2);
    EXPECT_EQ(Panel()["score"], std::to_string(Win().getScore())) << "the level start showed the total";
    Advance(0.9); // the count starts 1.05 s after the panel opened
    EXPECT_NE(Panel()["percentile"], nullptr) << "a difference of 0 shows the line at once";
    Game().uiPanelCtrl->HideWinPanel();

    // A new level adds its points: they count up over half a second, then the line shows.
    WinLevel(30, 30);
    const int total = Win().getScore();
    // 1.1 s falls inside the count, so the score is still short of its total and the line is
    // hidden; with 0.6 s more, 1.7 s is past its end.
    Advance(1.1);
    const int shown = std::stoi(Panel()["score"].get<std::string>());
    EXPECT_LT(shown, total);
    EXPECT_EQ(Panel()["percentile"], nullptr);
    Advance(0.6);
    EXPECT_EQ(Panel()["score"], std::to_string(total));
    EXPECT_NE(Panel()["percentile"], nullptr);
}

TEST_F(WinPanel, RankLookupAtBothEndsOfTheTable) {
    WinPanelCtrl& win = Win();
    // Each row pairs the lowest score of a band with its rank: 41 still belongs to the row of 20,
    // while 42 opens the next.
    win.scoreSettingData.ScoreList = {{20, 5.9f}, {42, 85.5f}, {66, 90.0f}};
    EXPECT_EQ(win.RankText(0, 0), "5.9") << "below the first score: the first rank";
    EXPECT_EQ(win.RankText(41, 0), "5.9");
    EXPECT_EQ(win.RankText(42, 0), "85.5");
    EXPECT_EQ(win.RankText(66, 0), "90") << "at the last score: the last rank, in its shortest form";
    EXPECT_EQ(win.RankText(100000, 0), "90");
    // The second argument is the row the walk starts from. From row 0 a score of 50 would fall in
    // the band from 42 and give 85.5; from row 2 it can only give the last rank. Row 3 does not
    // exist in this table.
    EXPECT_EQ(win.RankText(50, 2), "90") << "walked from a later row";
    EXPECT_EQ(win.RankText(50, 3), "") << "a walk that starts past the end has no rank";

    // The total score: bonus words alone at level 1, the table's row for the last level won after.
    ASSERT_EQ(Data().UnlockLevel(), 1);
    EXPECT_EQ(win.getScore(), Data().returnExistExtraWords());
    // Unlock level 3 means level 2 was the last one won, so the second row's 42 counts. The bonus
    // words are read on both sides, so their number does not matter.
    Data().SetUnlockLevel(3);
    EXPECT_EQ(win.getScore(), 42 + Data().returnExistExtraWords());
    Data().SetUnlockLevel(500);
    EXPECT_EQ(win.getScore(), 66 + Data().returnExistExtraWords()) << "past the table: its last row";
}

// Covers both ways on from the panel: after a new level the energy icon flies first and the level
// changes when it lands, while after a replay the next level starts at once.
TEST_F(WinPanel, NextSpendsEnergyOnceAfterANewLevelAndNoneAfterAReplay) {
    StrengthController& energy = *Data().strengthController;
    // Spending is compared with this count, not with zero, since the session may have spent energy
    // before.
    const int start = energy.strengthSpent;
    WinLevel(12, 12);
    Advance(3);
    ASSERT_EQ(Panel()["energyIcon"], true);
    Win().NextGame();
    EXPECT_EQ(energy.strengthSpent, start + 1);
    EXPECT_EQ(energy.lastTarget, Win().NextBtnTarget) << "the icon flies to the Next button";
    EXPECT_EQ(Panel()["buttons"], json::array({"emotion"})) << "Next waits for the icon's flight";
    Win().NextGame(); // a second press during the flight
    Advance(3);
    EXPECT_EQ(State()["level"], 13);
    EXPECT_EQ(energy.strengthSpent, start + 1);

    // The win of 12 left the unlock level at 13, so level 5 is a replay.
    WinLevel(5, 13);
    Advance(3);
    EXPECT_EQ(Panel()["energyIcon"], false);
    // The answer already names level 6 with no time advanced, as there is no flight to wait for.
    const json answer = Send({{"op", "next"}});
    EXPECT_EQ(answer["wentOn"], true);
    EXPECT_EQ(answer["level"], 6);
    EXPECT_EQ(energy.strengthSpent, start + 1) << "a replay costs nothing";
}

// Plays one newest level for each way the cash library can behave. The test itself takes the
// library's part by calling its finish callbacks. Only a paying library marks the level's cash as
// collected; the other three must reach the failure ending, and all four must offer Next.
TEST_F(WinPanel, ACashLevelPaysThroughTheCashLibraryOrShowsTheFailureThenNext) {
    enum class Library { NotStarted, Pays, Fails, Silent };
    struct Case {
        const char* name;
        Library library;
        const char* ending;
    };
    const Case cases[] = {{"a paying library", Library::Pays, "cash"},
                          {"a library that is not started", Library::NotStarted, "cashFailed"},
                          {"a launch that fails", Library::Fails, "cashFailed"},
                          {"a library that never answers", Library::Silent, "cashFailed"}};
    int level = 4;
    Data().SetWindfallUser("1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The paying case leaves the library started, so without this reset the next case could
        // not show one that never was.
        CompanySDKInterfacesWindfall::ResetForTests();
        if (c.library != Library::NotStarted) {
            CompanySDKInterfacesWindfall::Android::Init("", "", 0, 0, "", "", false, false, "", "");
        }
        WindfallData& cash = *Data().windfallData;
        // The amount is the same float literal in all three tables, because a float key is found
        // only by an exact match.
        cash.CashDic = {{level, 0.35f}};
        cash.CashSettingList = {0.35f};
        cash.CashSettingDic = {{0.35f, 7}};
        const int money = Data().Money();
        WinLevel(level, level);
        Advance(1.2); // the bar has moved: the cash library is asked
        if (c.library == Library::Pays || c.library == Library::Fails) {
            // The answers come in order: the user info first, then, a moment later, the result of
            // the launch.
            WindfallSDK::OnUpdateUserInfoFinish("1");
            Advance(0.1);
            WindfallSDK::OnLaunchEventFinish(c.library == Library::Pays ? "1,2,0.35" : "0");
        }
        // A silent library gives no callback to end the wait, so 21 s are allowed for the panel to
        // give up by itself; the other cases are settled within 2 s.
        Advance(c.library == Library::Silent ? 21 : 2);
        // Taken once and used for both checks below, since a second snapshot would no longer hold
        // these events.
        const json state = State();
        if (c.library == Library::Pays) {
            bool reported = false;
            for (const json& event : state["events"]) {
                // The paying case comes first and so is the one that plays level 4, the level
                // named in this code.
                reported = reported || event.value("operationCode", std::string()) == "word_response_lv4_cash";
            }
            EXPECT_TRUE(reported) << "level 4 reports the cash answer";
        }
        const json& panel = state["winPanel"];
        EXPECT_EQ(panel["ending"], c.ending);
        EXPECT_EQ(panel["buttons"], json::array({"next", "emotion"})) << "the way on always comes";
        EXPECT_EQ(Data().Money(), money) << "cash pays no coins";
        const bool collected = SettingsStore::Shared().GetInt(CurrentGameData::CashPrefix + std::to_string(level)) != 0;
        EXPECT_EQ(collected, c.library == Library::Pays);
        Send({{"op", "next"}});
        Advance(3);
        // Each win unlocks the following level, so the cases play 4, 5, 6 and 7, each as the
        // newest level and none as a replay.
        ++level;
    }
}

} // namespace
