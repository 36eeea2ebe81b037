// The window's start: the home screen's first frame comes before the level screen is
// built. Whatever reaches the level screen first (the deferred start work, the driver, a
// tap, a pause, a level chosen on the map) finds it built, wired to the home screen, and
// standing in the scene and the loop's order where it stands when built before the home screen.
#include "app/GameApp.h"
#include "board/ButtonCtrl.h"
#include "board/WordGame.h"
#include "features/UIPanelCtrl.h"
#include "platform/headless/SimDriver.h"
#include "platform/headless/UiOps.h"
#include "progression/LevelMap.h"
#include "progression/TimeCtrl.h"
#include "support/GameSession.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {
using nlohmann::json;

// The game as a front end starts it, with the driver's taps, after its first frame.
class StartedGame : public testing_support::GameSession {
public:
    explicit StartedGame(GameApp::StartWork startWork)
        : GameSession(startWork, [](SimDriver& driver, GameApp& app) { AddUiOps(driver, app.GetLoop()); }) {
        app->GetLoop().AdvanceFrames(1);
    }

    Node* Find(const std::string& path) { return app->GetLoop().Find(path); }
    // The scene's top nodes in order: canvases of one sort order draw and take taps in it.
    std::vector<std::string> TopNodes() {
        std::vector<std::string> names;
        for (const auto& child : app->GetLoop().Root().Children()) {
            names.push_back(child->Name());
        }
        return names;
    }
    void Tap(const std::string& path) { Send({{"op", "tap"}, {"path", path}}); }
    LevelMap& Map() { return *app->GetLoop().Root().GetComponentInChildren<LevelMap>(true); }
};

// The statistics sent so far, without their times, from the services' event log.
std::vector<std::string> Reported(const testing_support::TempFolder& data) {
    std::vector<std::string> reports;
    std::ifstream log(data / "events.jsonl");
    for (std::string line; std::getline(log, line);) {
        json event = json::parse(line, nullptr, false);
        if (event.is_object() && event.value("kind", "") == "statistics") {
            event.erase("utc");
            event.erase("utcMillis");
            reports.push_back(event.dump());
        }
    }
    return reports;
}

struct BuiltFirst {
    std::vector<std::string> topNodes;
    std::vector<std::string> reportedAtPause; // what the start and then a pause report
};

BuiltFirst WhenBuiltFirst() {
    StartedGame game(GameApp::StartWork::Now);
    BuiltFirst seen{game.TopNodes(), {}};
    game.app->GetLoop().ApplicationPause(true);
    seen.reportedAtPause = Reported(game.data);
    return seen;
}
} // namespace

TEST(LateLevelScreen, WhateverReachesItFirstFindsItBuiltWiredAndInPlace) {
    const BuiltFirst builtFirst = WhenBuiltFirst();
    struct Case {
        const char* name;
        std::function<void(StartedGame&)> reach;
    };
    const std::vector<Case> cases{
        {"the deferred start work", [](StartedGame& game) { game.app->FinishStart(); }},
        {"the driver's ops", [](StartedGame& game) { game.app->LevelScreen(); }},
        // The home screen's privacy button opens the level screen's policy page, not the
        // stand-in page the home screen shows when there is none.
        {"a tap",
         [](StartedGame& game) {
             game.Tap("HomeCanvas/HomePage/HomeButtons/PrivacyButton");
             ASSERT_NE(game.Find("PanelCanvas/PrivacyUI"), nullptr);
             EXPECT_TRUE(game.Find("PanelCanvas/PrivacyUI")->ActiveInHierarchy());
             EXPECT_FALSE(game.Find("HomePopupCanvas/PrivacyUIRT")->ActiveSelf());
         }},
        // The level screen's settings panel reports the settings at each pause, in its turn.
        {"a pause",
         [&builtFirst](StartedGame& game) {
             game.app->GetLoop().ApplicationPause(true);
             EXPECT_EQ(Reported(game.data), builtFirst.reportedAtPause);
         }},
        // The level starts once, in place of the home page.
        {"a level chosen on the map",
         [](StartedGame& game) {
             game.Map().SelectLevelEvent.Raise(1);
             EXPECT_TRUE(game.Find("InGameCanvas")->ActiveSelf());
             EXPECT_FALSE(game.Find("HomeCanvas/HomePage")->ActiveSelf());
             EXPECT_EQ(game.Map().SelectLevelEvent.SubscriberCount(), 1U);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartedGame game(GameApp::StartWork::AfterFirstFrame);
        EXPECT_FALSE(game.app->LevelScreenBuilt()) << "the first frame shows the home screen only";
        EXPECT_EQ(game.Find("InGameCanvas"), nullptr);
        EXPECT_NE(game.Find("HomeCanvas/HomePage"), nullptr);

        c.reach(game);
        ASSERT_TRUE(game.app->LevelScreenBuilt());
        EXPECT_EQ(game.TopNodes(), builtFirst.topNodes);
        WordGame& level = game.app->LevelScreen();
        EXPECT_EQ(level.HomePageCanvas, game.Find("HomeCanvas/HomePage"));
        const auto* timeCtrl = game.app->GetLoop().Root().GetComponentInChildren<TimeCtrl>(true);
        ASSERT_NE(timeCtrl, nullptr);
        EXPECT_EQ(timeCtrl->propHintButtonCtrl, level.uiPanelCtrl->ButtonList.at(2));
        game.app->FinishStart();
        EXPECT_EQ(&game.app->LevelScreen(), &level) << "built once";
        EXPECT_EQ(game.Map().SelectLevelEvent.SubscriberCount(), 1U) << "the level screen alone listens";
    }
}
