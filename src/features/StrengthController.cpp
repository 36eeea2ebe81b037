#include "features/StrengthController.h"

#include "features/Sound.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/SettingsStore.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"
#include "services/CompanySDKInterfaces.h"

#include <utility>

void StrengthController::SetupStrengthController(const Strength& strength, const StrengthContent& productContent) {
    StrengthSetting = strength;
    productID = productContent.shopID_Android;
    intervalTime = strength.energy_fill_interval * 60;
    Log::Line(kTypeName, "refill interval " + std::to_string(intervalTime) + " s");
}

void StrengthController::ShowUpStrengthBarView(bool fromWin) {
    (void)fromWin;
    barShown = true;
}

void StrengthController::HideStrengthBar(bool gain) {
    (void)gain;
    barShown = false;
}

int StrengthController::StrengthRemain() const {
    return SettingsStore::Shared().GetInt(strengthKey, StrengthSetting.energy_initial);
}

bool StrengthController::TryUseStrength(Node* target, std::function<void()> flyFinish, float flyTime, bool fromMap) {
    (void)flyTime;
    const std::string from = fromMap ? "1" : "2";
    const std::string level = std::to_string(GameManager::Instance().unlockLevel);
    const std::string group = GameManager::Instance().IsUserA() ? GameManager::Instance().currentABStringA
                                                                : GameManager::Instance().currentABStringB;
    const int remain = StrengthRemain();
    if (remain <= 0) {
        Log::Line(kTypeName, "TryUseStrength: no energy left");
        CompanySDKInterfaces::Statistics::Upload103Statistics(CurrentGameData::ID103, "word_stm_insufficient_enter",
                                                              from, group, level);
        return false;
    }
    CompanySDKInterfaces::Statistics::Upload103Statistics(CurrentGameData::ID103, "word_stm_consume", from, group,
                                                          level);
    Sound::Instance().playMusic3(47, 1.0f, false);
    SettingsStore::Shared().SetInt(strengthKey, remain - 1);
    ++spent;
    lastTarget = target;
    // The map screen may be hidden under the level screen, so the flight is the loop's, not a routine.
    Loop::Current().After(kFlightSeconds, [finish = std::move(flyFinish)] {
        if (finish) {
            finish();
        }
    });
    return true;
}
