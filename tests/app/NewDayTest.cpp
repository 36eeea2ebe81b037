// The new-day check of the assembled game: the daily resets reach the level
// screen's prop-hint button once per new day, and never on the same day.
#include "app/GameApp.h"
#include "app/SimOps.h"
#include "board/ButtonCtrl.h"
#include "board/WordGame.h"
#include "features/UIPanelCtrl.h"
#include "platform/SettingsStore.h"
#include "platform/Text.h"
#include "platform/headless/SimDriver.h"
#include "progression/CurrentGameData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using nlohmann::json;

TEST(NewDay, ThePropHintButtonShowsEachNewDaysAllowanceOnce) {
    testing_support::TempFolder data;
    auto clock = std::make_shared<ManualClockSource>();
    GameClock::SetSource(clock);
    GameClock::Anchor();
    AppOptions options;
    options.dataDir = data.Path();
    options.seedGiven = true;
    {
        GameApp app(options);
        SimDriver driver(app.GetLoop(), clock);
        AddGameOps(driver, app);
        app.BuildScene();
        const auto send = [&driver](const json& request) {
            const json answer = json::parse(driver.HandleLine(request.dump()));
            EXPECT_TRUE(answer.value("ok", false)) << answer.dump();
        };
        const ButtonCtrl& propHint = *app.LevelScreen().uiPanelCtrl->ButtonList.at(2);
        ASSERT_NE(propHint.FreeText, nullptr);
        send({{"op", "advance"}, {"seconds", 1}}); // a fresh install's first check is its new day
        // The prop hint's tutorial has run; two free hints are left today.
        SettingsStore::Shared().SetInt(CurrentGameData::propHintNewGuide, 1);
        app.PlayerData().SetPropHintToolCountD(2);
        propHint.FreeText->text = "2/5";
        send({{"op", "advance"}, {"seconds", 10}});
        EXPECT_EQ(propHint.FreeText->text, "2/5") << "the same day resets nothing";
        send({{"op", "set-clock"}, {"local", "2026-01-02T08:00:00"}});
        send({{"op", "advance"}, {"seconds", 2}});
        EXPECT_EQ(app.PlayerData().PropHintToolCountD(), 5);
        EXPECT_EQ(propHint.FreeText->text, "5/5") << "the button shows the new day's allowance";
        EXPECT_EQ(app.PlayerData().PropHintDailyShow(), 1) << "some were left the day before";
    }
    GameClock::SetSource(nullptr);
}
