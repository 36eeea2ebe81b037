#pragma once

// The whole game in-process, as wordgame-sim runs it: the headless front end,
// the assembled scene from the home screen and the driver's ops, on a screen
// of the given size.
#include "app/GameApp.h"
#include "app/SimOps.h"
#include "platform/Device.h"
#include "platform/GameClock.h"
#include "platform/headless/HeadlessFrontEnd.h"
#include "platform/headless/SimDriver.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

struct AssembledGame {
    testing_support::TempFolder folder;
    HeadlessFrontEnd frontEnd;
    std::shared_ptr<ManualClockSource> clock = std::make_shared<ManualClockSource>();
    std::unique_ptr<GameApp> app;
    std::unique_ptr<SimDriver> driver;

    // `frontEndReady` runs once the front end is installed, before the scene is built (other text metrics).
    explicit AssembledGame(int edition, int width = 1080, int height = 1920,
                           const std::function<void()>& frontEndReady = {}) {
        if (frontEndReady) {
            frontEndReady();
        }
        Device::SetScreenSize(width, height);
        GameClock::SetSource(clock);
        GameClock::Anchor();
        AppOptions options;
        options.dataDir = folder.Path();
        options.languageType = edition;
        options.seed = 1;
        options.seedGiven = true;
        app = std::make_unique<GameApp>(options);
        driver = std::make_unique<SimDriver>(app->GetLoop(), clock);
        AddGameOps(*driver, *app);
        app->BuildScene();
    }
    ~AssembledGame() { Device::SetScreenSize(1080, 1920); }
    AssembledGame(const AssembledGame&) = delete;
    AssembledGame& operator=(const AssembledGame&) = delete;

    // One driver line; a failing answer fails the test and answers null.
    nlohmann::json Send(const std::string& line) {
        const nlohmann::json answer = nlohmann::json::parse(driver->HandleLine(line));
        EXPECT_EQ(answer.value("ok", false), true) << line << " -> " << answer.dump();
        return answer;
    }
    nlohmann::json Shell() { return Send(R"({"op":"state"})")["state"]["shell"]; }
    // Past the home screen's start and into level `level`, its board built.
    void StartLevel(int level) {
        Send(R"({"op":"advance","seconds":9})");
        Send(R"({"op":"start-level","level":)" + std::to_string(level) + "}");
        Send(R"({"op":"advance","seconds":3})");
    }
};
