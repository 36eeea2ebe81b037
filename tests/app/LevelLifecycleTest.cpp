// The life of a level through the headless driver, where the flow needs more
// than swipes: a level far on, a last level, a pending one-time offer. Words
// are found with the test switch SolveWord.
#include "app/GameApp.h"
#include "app/SimOps.h"
#include "board/SaveCurrentLevelData.h"
#include "board/ThemeWordUI.h"
#include "board/WordGame.h"
#include "level/WordText.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/headless/SimDriver.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"
#include "store/OneTimeOfferInitialization.h"
#include "support/GameSession.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <optional>

using nlohmann::json;

namespace {

class LevelLifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        OneTimeOfferInitialization::product1ContentsList.clear();

        session_.emplace();
    }
    void TearDown() override {
        session_.reset();
        OneTimeOfferInitialization::product1ContentsList.clear();
    }

    json Send(const json& request) { return session_->Send(request); }
    json State() { return Send({{"op", "state"}})["state"]; }
    void Advance(double seconds) { Send({{"op", "advance"}, {"seconds", seconds}}); }
    WordGame& Game() { return session_->app->LevelScreen(); }
    CurrentGameData& Data() { return session_->app->PlayerData(); }

    void Start(int level) {
        Send({{"op", "start-level"}, {"level", level}});
        Advance(3);
    }
    // Finds `count` words with the test switch, letting the board settle after each.
    void Solve(int count) {
        for (int i = 0; i < count; ++i) {
            Game().SolveWord();
            Advance(3);
        }
    }
    void SolveAll() {
        for (int i = 0; i < 30 && !Game().session.RemainingWords().empty(); ++i) {
            Solve(1);
        }
    }

    std::optional<testing_support::GameSession> session_;
};

TEST_F(LevelLifecycle, GoingOnAfterAWinDependsOnTheLevelWon) {
    struct Case {
        const char* name;
        int unlockLevel;
        int totalLevel;
        int level;
        int unlockAfter;
        std::string screenAfterNext;
        int levelAfterNext;
    };
    const Case cases[] = {
        {"the newest level 10 opens a tutorial on the map", 10, 300, 10, 11, "map", 10},
        {"a replayed level goes straight on", 12, 300, 10, 12, "level", 11},
        {"the last level with every level unlocked goes back to the map", 12, 12, 12, 13, "map", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (Data().UnlockLevel() < c.unlockLevel) {
            Data().SetUnlockLevel(c.unlockLevel);
        }
        GameManager::Instance().totalLevel = c.totalLevel;
        Start(c.level);
        SolveAll();
        json state = State();
        EXPECT_EQ(state["screen"], "win");
        EXPECT_EQ(state["unlockLevel"], c.unlockAfter);
        EXPECT_EQ(Send({{"op", "store"}})["store"]["NowLevel"], c.level + 1);
        Send({{"op", "next"}});
        // At a chapter's end the way on is the reward's claim, whose coins fly first.
        Advance(5);
        state = State();
        EXPECT_EQ(state["screen"], c.screenAfterNext);
        EXPECT_EQ(state["level"], c.levelAfterNext);
        EXPECT_EQ(state["covers"]["cloud"], false);
    }
}

TEST_F(LevelLifecycle, ResumingANewestLevelKeepsItsQuestionMarkStep) {
    Data().SetUnlockLevel(10);
    Start(10);
    const int initialStep = CurrentGameData::gameData.initialStep;
    EXPECT_EQ(Data().QuestionMarkStep(), initialStep != 0 ? initialStep + 1 : 0)
        << "a fresh start of the newest level sets the step";
    const std::size_t words = CurrentGameData::gameData.themeWordList.size();
    ASSERT_GE(words, 3u);
    Solve(2);
    // Where the level's question marks stand now (not what the fresh-start rule would set).
    const int step = initialStep + 7;
    Data().SetQuestionMarkStep(step);
    EXPECT_TRUE(Send({{"op", "leave"}})["left"]);
    Advance(3);
    Start(10);
    const json state = State();
    EXPECT_EQ(state["foundWords"].size(), 2u);
    EXPECT_EQ(state["remainingWords"].size(), words - 2);
    EXPECT_EQ(Data().QuestionMarkStep(), step) << "a resumed level keeps its step";
}

TEST_F(LevelLifecycle, TheOneTimeOfferShowsAtMostItsDailyLimit) {
    Product1Content offer;
    offer.oneTimeID = 2;
    offer.getCoins = 1000; // the player's 200 coins are below half of it
    offer.sale_limit = 2;
    offer.sale_interval = 0;
    OneTimeOfferInitialization::product1ContentsList = {offer};
    std::vector<bool> shown;
    for (int start = 0; start < 3; ++start) {
        Start(1);
        shown.push_back(Game().oneTimeOfferShow);
        Game().OneTimeOfferPanelObject->SetActive(false);
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Data().getOneTimeOfferTimes().at(1), 2);

    // An ads-removal offer alone is never popped up.
    offer.isAdsItem = true;
    OneTimeOfferInitialization::product1ContentsList = {offer};
    Data().setOneTimeOfferTimes(1, 0);
    Start(1);
    EXPECT_FALSE(Game().oneTimeOfferShow);
}

// The app sent to the background with a finger down: the swipe is judged as if
// the finger had lifted, then the level is saved; a save that cannot be written
// is logged and the game plays on.
TEST_F(LevelLifecycle, PausingMidSwipeJudgesItThenSavesOrLogsTheFailedSave) {
    struct Case {
        const char* name;
        bool saveBlocked;
    };
    for (const Case c : {Case{"the save is written", false}, Case{"the save cannot be written", true}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(session_->data / SaveCurrentLevelData::UnlockSaveName);
        if (c.saveBlocked) {
            // A folder in the save's place: nothing can be renamed over it.
            std::filesystem::create_directories(session_->data / SaveCurrentLevelData::UnlockSaveName / "in-the-way");
        }
        Start(1);
        ASSERT_EQ(Send({{"op", "swipe"}, {"from", {1, 2}}, {"to", {1, 0}}, {"hold", true}})["text"], "CAT");
        testing_support::LogCapture log;
        Send({{"op", "pause"}});
        EXPECT_EQ(State()["foundWords"], json::array({"CAT"})) << "the held swipe is judged first";
        const bool logged = log.Contains("WordGame OnApplicationPause");
        EXPECT_EQ(logged, c.saveBlocked) << "only a failed save is logged";
        Send({{"op", "resume"}});
        Advance(3);
        if (!c.saveBlocked) {
            const std::string saved =
                Files::ReadText(session_->data / SaveCurrentLevelData::UnlockSaveName).value_or("");
            EXPECT_EQ(saved.rfind("[{\"level\":1},{\"wordIndex\":[\"CAT\"]},", 0), 0u) << saved;
        }
        EXPECT_EQ(Send({{"op", "swipe"}, {"from", {1, 0}}, {"to", {4, 0}}})["verdict"], "theme word")
            << "the level plays on";
        Advance(3);
    }

    // Under the start cover of a resumed level its board is not built yet: the
    // save is not written over, and nothing failed.
    std::filesystem::remove_all(session_->data / SaveCurrentLevelData::UnlockSaveName);
    Start(1);
    Send({{"op", "swipe"}, {"from", {1, 2}}, {"to", {1, 0}}});
    Advance(3);
    Send({{"op", "leave"}});
    Advance(3);
    const auto saved = Files::ReadText(session_->data / SaveCurrentLevelData::UnlockSaveName);
    ASSERT_TRUE(saved.has_value());
    Send({{"op", "start-level"}, {"level", 1}});
    testing_support::LogCapture log;
    Send({{"op", "pause"}});
    EXPECT_FALSE(log.Contains("WordGame")) << "nothing to report";
    EXPECT_EQ(Files::ReadText(session_->data / SaveCurrentLevelData::UnlockSaveName), saved);
    Send({{"op", "resume"}});
}

// The theme caption of a level start: hidden under the start cover, shown with
// this level's theme as the board drops in, and still there seconds later; a
// first visit of a player of user type 0 shows it too, and never with the theme
// of the level before.
TEST_F(LevelLifecycle, TheThemeCaptionShowsThisLevelsThemeForTheWholeLevel) {
    ThemeWordUI& caption = *Game().ThemeWordShow;
    Data().SetUnlockLevel(3);
    Send({{"op", "start-level"}, {"level", 2}});
    EXPECT_FALSE(caption.GetNode().ActiveSelf()) << "under the cover";
    Advance(1.1);
    ASSERT_TRUE(caption.GetNode().ActiveSelf()) << "a replayed level shows its theme as the board drops in";
    const std::string replayed = caption.ThemeText->text;
    EXPECT_EQ(replayed, WordText::ToUpper(CurrentGameData::gameData.theme));
    EXPECT_FALSE(replayed.empty());
    Advance(5);
    EXPECT_TRUE(caption.GetNode().ActiveSelf()) << "the caption stays";

    Data().SetUserType(0);
    Send({{"op", "start-level"}, {"level", 3}});
    EXPECT_FALSE(caption.GetNode().ActiveSelf()) << "a new level hides the last one's caption at once";
    EXPECT_EQ(caption.ThemeText->text, "");
    Advance(3);
    EXPECT_TRUE(caption.GetNode().ActiveSelf()) << "a first visit shows the caption too";
    EXPECT_EQ(caption.ThemeText->text, WordText::ToUpper(CurrentGameData::gameData.theme));
    EXPECT_NE(caption.ThemeText->text, replayed);
}

} // namespace
