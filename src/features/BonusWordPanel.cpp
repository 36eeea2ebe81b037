#include "features/BonusWordPanel.h"

#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "progression/CurrentGameData.h"
#include "services/CompanySDKInterfaces.h"

#include <string>

bool BonusWordPanel::Collect() {
    if (currentGameDataScri == nullptr) {
        Log::Line(kTypeName, "Collect without the player data");
        return false;
    }
    CurrentGameData& data = *currentGameDataScri;
    const GameDataSetting& tuning = data.GameSettingData;
    const int step = data.BonusWordUnlockLevel();
    if (step < 0 || static_cast<std::size_t>(step) >= tuning.BounsWordUnlock.size() ||
        static_cast<std::size_t>(step) >= tuning.BounsWordReward.size()) {
        Log::Line(kTypeName, "no bonus reward at step " + std::to_string(step));
        return false;
    }
    const int needed = tuning.BounsWordUnlock[static_cast<std::size_t>(step)];
    const int reward = tuning.BounsWordReward[static_cast<std::size_t>(step)];
    if (data.BonusCount() < needed) {
        return false;
    }
    {
        SettingsStore::Batch together(SettingsStore::Shared());
        data.SetBonusCount(data.BonusCount() - needed);
        data.SetBonusWordUnlockCount(data.BonusWordUnlockCount() + 1);
        data.SetMoney(data.Money() + reward);
        if (step <= 1) {
            data.SetBonusWordUnlockLevel(step + 1);
        }
    }
    CompanySDKInterfaces::Statistics::Upload101Statistics(CurrentGameData::ID101, "word_extra_bonus", "", "",
                                                          std::to_string(data.BonusWordUnlockCount()), true);
    CompanySDKInterfaces::Statistics::Upload103Statistics(
        CurrentGameData::ID103, "word_coin_get", std::to_string(reward), "2", std::to_string(data.UnlockLevel()));
    return true;
}
