#pragma once

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "app/SimOps.h"
#include "platform/GameClock.h"
#include "platform/headless/SimDriver.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

namespace testing_support {

// The assembled game on a fresh private folder, on a manual clock, answering
// driver lines as wordgame-sim does: for whole-flow tests that look inside
// the game between the lines. A test of the start may start it otherwise and
// give the driver only some of its ops.
class GameSession {
public:
    using AddOps = std::function<void(SimDriver&, GameApp&)>;
    explicit GameSession(GameApp::StartWork startWork = GameApp::StartWork::Now, const AddOps& addOps = AddGameOps) {
        GameClock::SetSource(clock);
        GameClock::Anchor();
        AppOptions options;
        options.dataDir = data.Path();
        options.seedGiven = true;
        app = std::make_unique<GameApp>(options, startWork);
        driver = std::make_unique<SimDriver>(app->GetLoop(), clock);
        addOps(*driver, *app);
        app->BuildScene();
    }
    ~GameSession() {
        driver.reset();
        app.reset();
        GameClock::SetSource(nullptr);
    }
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // One driver line; an answer that is not ok fails the test.
    nlohmann::json Send(const nlohmann::json& request) {
        nlohmann::json answer = nlohmann::json::parse(driver->HandleLine(request.dump()));
        EXPECT_TRUE(answer.value("ok", false)) << request.dump() << " -> " << answer.dump();
        return answer;
    }
    nlohmann::json State() { return Send({{"op", "state"}})["state"]; }
    void Advance(double seconds) { Send({{"op", "advance"}, {"seconds", seconds}}); }

    TempFolder data;
    std::shared_ptr<ManualClockSource> clock = std::make_shared<ManualClockSource>();
    std::unique_ptr<GameApp> app;
    std::unique_ptr<SimDriver> driver;
};

} // namespace testing_support
