#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

// The first cash reward's view. Until the cash rewards are built it never
// shows itself, so whoever waits on it goes on at once.
class FirstCashRewardView : public Component {
public:
    static constexpr const char* kTypeName = "FirstCashRewardView";
    std::string_view TypeName() const override { return kTypeName; }

    // Raised when the player has collected the reward.
    Event<> collectFinished;

    // True when the view showed itself.
    bool DisplayFirstReward() { return false; }
};
