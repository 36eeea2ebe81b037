#include "features/StrengthController.h"

#include "platform/Log.h"
#include "platform/Routine.h"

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

bool StrengthController::TryUseStrength(Node* target, std::function<void()> flyFinish, float flyTime, bool fromMap) {
    (void)target;
    (void)flyTime;
    (void)fromMap;
    ++strengthSpent;
    Log::Line(kTypeName, "energy spent (" + std::to_string(strengthSpent) + " this run)");
    StartCoroutine(FlyIcon(std::move(flyFinish)));
    return true;
}

Routine StrengthController::FlyIcon(std::function<void()> flyFinish) {
    co_await WaitSeconds(kFlightSeconds);
    if (flyFinish) {
        flyFinish();
    }
}
