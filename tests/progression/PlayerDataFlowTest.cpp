// Whole starts of the game through the headless driver, as a player's
// device would see them: a fresh install, a restart, an upgrade.
#include "app/GameApp.h"
#include "app/SimOps.h"
#include "board/SaveCurrentLevelData.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/headless/SimDriver.h"
#include "sim/EventLog.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {
// One run of wordgame-sim on a private folder.
class SimRun {
public:
    explicit SimRun(const std::filesystem::path& dataDir) {
        GameClock::SetSource(clock_);
        GameClock::Anchor();
        AppOptions options;
        options.dataDir = dataDir;
        options.seedGiven = true;
        app_ = std::make_unique<GameApp>(options);
        driver_ = std::make_unique<SimDriver>(app_->GetLoop(), clock_);
        AddGameOps(*driver_, *app_);
    }
    ~SimRun() {
        driver_.reset();
        app_.reset();
        GameClock::SetSource(nullptr);
    }

    json Send(const json& request) {
        json answer = json::parse(driver_->HandleLine(request.dump()));
        EXPECT_TRUE(answer.value("ok", false)) << answer.dump();
        return answer;
    }
    json Store() { return Send({{"op", "store"}})["store"]; }
    json Events() { return Send({{"op", "state"}})["state"]["events"]; }

private:
    std::shared_ptr<ManualClockSource> clock_ = std::make_shared<ManualClockSource>();
    std::unique_ptr<GameApp> app_;
    std::unique_ptr<SimDriver> driver_;
};
} // namespace

class PlayerDataFlow : public ::testing::Test {
protected:
    void SetUp() override { EventLog::Shared().Clear(); }
    void TearDown() override { Device::SetAppVersion("1.0.0"); }
    testing_support::TempFolder folder;
};

TEST_F(PlayerDataFlow, FreshStartLeavesTheFirstStartStoreAndOnlyTheStartEvents) {
    SimRun run(folder.Path());
    json store = run.Store();
    EXPECT_EQ(store["unlockLevel"], 1);
    EXPECT_EQ(store["money"], 200);
    EXPECT_EQ(store["tipsToolCount"], 2);
    EXPECT_EQ(store["resetToolCount"], 2);
    EXPECT_EQ(store["clueToolCount"], 2);
    EXPECT_EQ(store["videoWatchDaily"], 5);
    EXPECT_EQ(store["preDay"], 2018200);
    EXPECT_EQ(store["curDay"], 2026001); // the driver's clock starts on 1 January 2026
    EXPECT_EQ(store["FirstLogFlag"], "True");
    // The level controller's start-up reports the new player and the app's opening, nothing else.
    std::vector<std::string> started;
    for (const json& event : run.Events()) {
        started.push_back(event.value("operationCode", event.value("protocol", "")));
    }
    EXPECT_EQ(started, (std::vector<std::string>{"upload19Statistics", "word_enters", "open_app"}));

    // The cash-reward decision lands 20 seconds in, and is not an event.
    run.Send({{"op", "advance"}, {"seconds", 21}});
    EXPECT_EQ(run.Store()["windfallUser"], "1");
    EXPECT_EQ(run.Events(), json::array());
}

TEST_F(PlayerDataFlow, RaisedAppVersionMigratesOnce) {
    { SimRun first(folder.Path()); }
    Files::WriteAtomically(SaveCurrentLevelData::UnlockSaveFile(), "{}");
    Files::WriteAtomically(SaveCurrentLevelData::PreGameSaveFile(), "{}");

    Device::SetAppVersion("1.1.0");
    {
        SimRun upgraded(folder.Path());
        json store = upgraded.Store();
        EXPECT_EQ(store["isOldUserKey"], "-1");
        EXPECT_EQ(store["version"], "1.1.0");
        EXPECT_EQ(store["unlockScore"], 0);
    }
    EXPECT_FALSE(std::filesystem::exists(SaveCurrentLevelData::UnlockSaveFile()));
    EXPECT_FALSE(std::filesystem::exists(SaveCurrentLevelData::PreGameSaveFile()));

    // The next start of the same version keeps what the player saved since.
    Files::WriteAtomically(SaveCurrentLevelData::UnlockSaveFile(), "{}");
    {
        SimRun again(folder.Path());
        EXPECT_EQ(again.Store()["isOldUserKey"], "-1");
    }
    EXPECT_TRUE(std::filesystem::exists(SaveCurrentLevelData::UnlockSaveFile()));
}
