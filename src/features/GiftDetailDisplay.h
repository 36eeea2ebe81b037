#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

#include <string_view>

// The reward popup of the daily gift and the quests. Its exit notification
// closes the open map panel.
class GiftDetailDisplay : public Component {
public:
    static constexpr const char* kTypeName = "GiftDetailDisplay";
    std::string_view TypeName() const override { return kTypeName; }

    Event<> GiftDetailExitEvent;
};
