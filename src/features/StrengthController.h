#pragma once

#include "platform/Component.h"
#include "progression/GameDataSetting.h"
#include "progression/ShopSetting.h"

#include <functional>
#include <string>

class Node;

// The energy meter's controller on the map screen. For now it keeps its
// set-up, whether its bar is shown, and spends a unit of the stored energy;
// the refill, the bar and its views build on it.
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

    static constexpr const char* strengthKey = "strengthKey";
    // Energy now (the stored value, or the tuning's initial energy before any was stored).
    int StrengthRemain() const;
    // Spends one unit and flies the energy icon to `target`; `flyFinish` runs
    // when it has arrived. False, and nothing spent, when no energy is left.
    bool TryUseStrength(Node* target, std::function<void()> flyFinish, float flyTime, bool fromMap);
    // The icon's flight, until the bar's own flight exists.
    static constexpr double kFlightSeconds = 0.8;
    int spent = 0;              // units spent in this run
    Node* lastTarget = nullptr; // where the last icon flew
};
