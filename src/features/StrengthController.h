#pragma once

#include "platform/Component.h"
#include "progression/GameDataSetting.h"
#include "progression/ShopSetting.h"

#include <string>

// The energy meter's controller on the map screen. For now it keeps its
// set-up and whether its bar is shown; the meter itself builds on it.
class StrengthController : public Component {
public:
    static constexpr const char* kTypeName = "StrengthController";
    std::string_view TypeName() const override { return kTypeName; }

    Strength StrengthSetting;
    std::string productID;
    int intervalTime = 15; // seconds per refilled unit
    bool barShown = false;

    // Start-up: keeps the tuning, the product to buy and the refill interval.
    void SetupStrengthController(const Strength& strength, const StrengthContent& productContent);
    void ShowUpStrengthBarView(bool fromWin);
    void HideStrengthBar(bool gain);
};
