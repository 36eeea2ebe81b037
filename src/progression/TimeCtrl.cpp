/*
 * Counts play time on a repeating two-second timer and uses the same tick to notice a change of
 * day. On a later day it runs the daily resets and stores the new day in one settings batch, then
 * flushes. Pausing the app flushes the settings and reports the play time and unlocked level;
 * resuming starts the play time again from zero.
 */
#include "progression/TimeCtrl.h"

#include "board/ButtonCtrl.h"
#include "features/AchievementCtrl.h"
#include "platform/GameClock.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "progression/CurrentGameData.h"
#include "services/CompanySDKInterfaces.h"

#include <cstdio>

void TimeCtrl::Awake() {
    DefineOperation("NewDataUpdate", [this] { NewDataUpdate(); });
}

void TimeCtrl::Start() {
    totalTime = 0;
    levelTime = 0;
    InvokeRepeating("NewDataUpdate", 0.1, 2.0);
}

void TimeCtrl::NewDataUpdate() {
    // Adds whole ticks, not measured time. The first tick comes after 0.1 seconds, so the counters
    // already read 2 then. They run even without player data.
    totalTime += 2;
    levelTime += 2;
    if (playerData == nullptr) {
        return;
    }
    const LocalDateTime now = GameClock::Now();
    char dayText[8];
    std::snprintf(dayText, sizeof dayText, "%03d", now.dayOfYear);
    day = dayText;
    const int today = CurrentGameData::DayNumber(now);
    playerData->SetCurDay(today);
    const int previous = playerData->PreDay();
    if (today == previous) {
        return;
    }
    // The day's resets and the day they belong to are committed together.
    SettingsStore::Batch together(SettingsStore::Shared());
    // Resets run only when the day moves forward. After a step back the earlier day is still
    // stored, so the next move forward resets again.
    if (previous < today) {
        DailyResets();
    } else {
        Log::Line(kTypeName, "the clock went back to an earlier day");
    }
    playerData->SetPreDay(today);
    SettingsStore::Shared().Flush();
}

void TimeCtrl::DailyResets() {
    CurrentGameData& data = *playerData;
    Log::Line(kTypeName, "new day " + std::to_string(data.CurDay()));
    data.SetSubsDailyReward(0);
    data.SetVideoWatchDaily(5);
    data.setOneTimeOfferTimes(std::vector<int>(5, 0));
    // Must read the tool count before the next line refills it to 5: a count used up gives 2,
    // anything left gives 1.
    data.SetPropHintDailyShow(data.PropHintToolCountD() <= 0 ? 2 : 1);
    data.SetPropHintToolCountD(5);
    if (propHintButtonCtrl != nullptr) {
        propHintButtonCtrl->UpdatePropHintButton();
    }
    if (achievementCtrl != nullptr) {
        achievementCtrl->NewDataAchievement();
    }
    data.SetDailyGiftClaim(0);
    data.SetCashDailyCount(0);
}

void TimeCtrl::OnApplicationPause(bool paused) {
    SettingsStore& store = SettingsStore::Shared();
    if (paused) {
        store.Flush();
        CompanySDKInterfaces::Statistics::Upload103Statistics(CurrentGameData::ID103(), "word_quit",
                                                              std::to_string(totalTime), "", "");
        const int unlockLevel = playerData != nullptr ? playerData->UnlockLevel() : 0;
        CompanySDKInterfaces::Statistics::Upload103Statistics(CurrentGameData::ID103(), "word_level",
                                                              std::to_string(unlockLevel), "", "");
    } else {
        // Only the play time restarts on resume; `levelTime` runs on.
        totalTime = 0;
        store.Flush();
    }
}
