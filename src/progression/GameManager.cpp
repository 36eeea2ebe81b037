/*
 * Answers questions about the running edition, the player's A/B group, subscriptions and cash
 * levels. Most answers are read afresh from the settings store or the services, so a stored change
 * shows at the next call. Constructing the object registers it as the running PlayerProgress, and
 * destroying it withdraws it.
 */
#include "progression/GameManager.h"

#include "level/ContentSource.h"
#include "platform/SettingsStore.h"
#include "progression/CurrentGameData.h"
#include "services/WindfallData.h"
#include "services/ZorbUtil.h"
#include "store/GameIAPManager.h"
#include "store/SubsManager.h"

GameManager::GameManager() {
    PlayerProgress::SetRunning(this);
}

GameManager::~GameManager() {
    PlayerProgress::SetRunning(nullptr, this);
}

int GameManager::UnlockLevel() const {
    return SettingsStore::Shared().GetInt(CurrentGameData::unlockLevel, 1);
}

// Folds edition 4 onto 0 and leaves other types alone, so 2 stays 2.
int GameManager::getLanguageTypeNoBible() const {
    return languageType == 4 ? 0 : languageType;
}

std::string GameManager::LanguageFolder(int type) {
    return Edition::LanguageFolder(type);
}

std::string GameManager::getLanguageTypePath() const {
    return LanguageFolder(languageType);
}

int GameManager::RemoveADStatus() const {
    return CurrentGameData::ReadRemoveAds();
}

bool GameManager::DidSubsUser() const {
    return SubsManager::DidSubValid(GameIAPManager::IAPID::SubsIDMonth()) ||
           SubsManager::DidSubValid(GameIAPManager::IAPID::SubsIDYear());
}

std::string GameManager::GetABString() const {
    return SettingsStore::Shared().GetString(CurrentGameData::curDifficultyNumber);
}

bool GameManager::IsUserA() const {
    return GetABString() == currentABStringA;
}

bool GameManager::IsUserB() const {
    return GetABString() == currentABStringB;
}

// Types 0 and 1 pass on any screen. Others need a height of at most 16/9 of the width: 1080x1920
// just passes, 1125x2436 (about 2.17) does not. The casts matter, as whole-number division would
// turn 2.17 into 2.
bool GameManager::isScreenSupportBanner() const {
    if (languageType == 0 || languageType == 1) {
        return true;
    }
    const auto [width, height] = ZorbUtil::GetScreenSize();
    return static_cast<float>(height) / static_cast<float>(width) <= 1.7777778f;
}

bool GameManager::IsOldCashUser() const {
    return SettingsStore::Shared().GetInt(CurrentGameData::cashOldUser) == 1;
}

// The order of the tests matters: both pointers are checked before the cash table is looked up. A
// level counts as not yet cashed while its own stored key is 0 or absent.
bool GameManager::DetectCashLevel(int level) const {
    if ((languageType != 0 && languageType != 1) || playerData == nullptr || playerData->windfallData == nullptr ||
        !playerData->windfallData->CashDic.contains(level) || !CurrentGameData::IsWindfallUser() ||
        !playerData->CashDailyCountAvailable()) {
        return false;
    }
    return SettingsStore::Shared().GetInt(CurrentGameData::CashPrefix + std::to_string(level), 0) == 0;
}
