/*
 * Settles whether the player is new, reports that at once, then keeps one coroutine that repeats
 * the report when the stored time of the last one grows too old.
 */
#include "services/CompanySDK.h"

#include "platform/GameClock.h"
#include "platform/SettingsStore.h"
#include "services/CompanySDKInterfaces.h"

void CompanySDK::Init(bool isOldUserWithoutCompanySDK) {
    IsOldUserWithoutCompanySDK = isOldUserWithoutCompanySDK;
    SettingsStore& store = SettingsStore::Shared();
    // A missing key reads as 1, meaning new; storing 0 below makes later starts read as not new.
    IsNewUser = store.GetInt(IsNewUserKey, 1) == 1;
    if (IsNewUser) {
        if (IsOldUserWithoutCompanySDK) {
            IsNewUser = false;
        }
        store.SetInt(IsNewUserKey, 0);
    }
    Upload19Statistics();
    // One loop for the run, however often Init is called.
    if (loop_ == 0) {
        loop_ = StartCoroutine(Upload19ProtocolLoop());
    }
}

void CompanySDK::Upload19Statistics() {
    CompanySDKInterfaces::Statistics::Upload19Statistics(IsNewUser, Channel);
    SettingsStore::Shared().SetInt(LastUpload19TimeKey, static_cast<int>(GameClock::UtcSeconds()));
}

Routine CompanySDK::Upload19ProtocolLoop() {
    co_await WaitSeconds(kLoopStartSeconds);
    for (;;) {
        const std::int64_t last = SettingsStore::Shared().GetInt(LastUpload19TimeKey, 0);
        // The comparison is strict: a report exactly 28800 seconds old waits for the next look, a
        // minute later.
        if (GameClock::UtcSeconds() - last > kReportAgainSeconds) {
            Upload19Statistics();
        }
        co_await WaitSeconds(kLoopStepSeconds);
    }
}
