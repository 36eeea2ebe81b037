#pragma once

#include "platform/Component.h"

#include <string_view>

// One quest of the quest list. `AvailableClaim`, which the map's quest
// reminder reads, stays false: no quest list draws a claimable quest yet.
class QuestUI : public Component {
public:
    static constexpr const char* kTypeName = "QuestUI";
    std::string_view TypeName() const override { return kTypeName; }

    static constexpr int ClaimIndex = 1;
    static constexpr bool AvailableClaim = false;
};
