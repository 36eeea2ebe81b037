#pragma once

#include "app/GameApp.h"
#include "board/GridBuilder.h"
#include "board/TileCtrl.h"
#include "board/WordGame.h"
#include "platform/GameClock.h"
#include "platform/headless/SimDriver.h"
#include "progression/CurrentGameData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

// The game in-process on the small levels of tests/levelscreen/fixtures,
// driven by the headless driver's ops, with a count of the board's
// collapse-finished notifications.
class LevelScreenTest : public ::testing::Test {
protected:
    LevelScreenTest();
    ~LevelScreenTest() override;

    nlohmann::json Send(const nlohmann::json& request);
    nlohmann::json State() { return Send({{"op", "state"}})["state"]; }
    // Starts a level and lets it drop in.
    void Start(int level);
    void Wait(double seconds) { app->GetLoop().AdvanceSeconds(seconds); }
    nlohmann::json Swipe(std::vector<int> from, std::vector<int> to);
    // The board's columns as text, bottom letter first ("?" for a hidden tile).
    std::vector<std::string> Columns();
    int HiddenTiles();

    WordGame& Game() { return app->LevelScreen(); }
    GridBuilder& Grid() { return *app->LevelScreen().grid; }
    TileCtrl* At(int column, int row) {
        return Grid().tileList[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
    }

    testing_support::TempFolder folder;
    std::shared_ptr<ManualClockSource> clock = std::make_shared<ManualClockSource>();
    std::unique_ptr<GameApp> app;
    std::unique_ptr<SimDriver> driver;
    int notifications = 0;
    // Whether every tile had come to rest each time the notification came.
    bool allAtRestWhenNotified = true;

private:
    Connection subscription_;
};
