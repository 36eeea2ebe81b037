#include "features/StrengthController.h"

#include "platform/Log.h"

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
