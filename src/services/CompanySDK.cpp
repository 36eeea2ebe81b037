#include "services/CompanySDK.h"

#include "platform/GameClock.h"
#include "platform/SettingsStore.h"
#include "services/CompanySDKInterfaces.h"

CompanySDK& CompanySDK::Instance() {
    static CompanySDK instance;
    return instance;
}

void CompanySDK::Init(bool isOldUserWithoutCompanySDK) {
    IsOldUserWithoutCompanySDK = isOldUserWithoutCompanySDK;
    SettingsStore& store = SettingsStore::Shared();
    IsNewUser = store.GetInt("CompanySDK.IsNewUser", 1) == 1;
    if (IsNewUser) {
        if (IsOldUserWithoutCompanySDK) {
            IsNewUser = false;
        }
        store.SetInt("CompanySDK.IsNewUser", 0);
    }
    Upload19Statistics();
}

void CompanySDK::Upload19Statistics() {
    CompanySDKInterfaces::Statistics::Upload19Statistics(IsNewUser, Channel);
    SettingsStore::Shared().SetInt("CompanySDK.LastUpload19Time", static_cast<int>(GameClock::UtcSeconds()));
}
