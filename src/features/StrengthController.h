#pragma once

#include "platform/Component.h"
#include "platform/Loop.h"
#include "progression/GameDataSetting.h"
#include "progression/ShopSetting.h"

#include <functional>
#include <string>
#include <vector>

class Node;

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
    // Spends one energy for a fresh attempt at the newest level and flies the icon to
    // `target`; `flyFinish` runs when it arrives. Until the meter is built energy never
    // runs out: every call spends, is counted, and arrives after the flight's time. The
    // flight is the loop's, not a routine, so the win panel's lands while the map screen is
    // hidden under the level screen; one from the map does not land once the map has gone.
    bool TryUseStrength(Node* target, std::function<void()> flyFinish, float flyTime, bool fromMap);
    int strengthSpent = 0;
    Node* lastTarget = nullptr; // where the last icon flew
    static constexpr double kFlightSeconds = 0.5;

private:
    std::vector<LoopTimer> flights_;
};
