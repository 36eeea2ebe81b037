#include "features/StrengthController.h"

#include "platform/Log.h"
#include "platform/Loop.h"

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

bool StrengthController::TryUseStrength(Node* target, std::function<void()> flyFinish, float flyTime, bool fromMap) {
    (void)flyTime;
    ++strengthSpent;
    lastTarget = target;
    Log::Line(kTypeName, "energy spent (" + std::to_string(strengthSpent) + " this run)");
    // The flight is the loop's, so the win panel's lands while the map is hidden under the level
    // screen; one from the map is cut off when the player leaves the map before it lands.
    // The flights end with this controller (a new run, a closed app): none lands on a screen that is gone.
    std::erase_if(flights_, [](const LoopTimer& flight) { return !flight.Pending(); });
    flights_.push_back(Loop::Current().After(kFlightSeconds, [this, fromMap, finish = std::move(flyFinish)] {
        if (finish && (!fromMap || GetNode().ActiveInHierarchy())) {
            finish();
        }
    }));
    return true;
}
