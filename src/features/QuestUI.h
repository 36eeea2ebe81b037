#pragma once

#include "platform/Component.h"

#include <string_view>

// One quest of the quest list. The process-wide state the map reads lives
// here: `AvailableClaim` is set once any quest was drawn claimable.
class QuestUI : public Component {
public:
    static constexpr const char* kTypeName = "QuestUI";
    std::string_view TypeName() const override { return kTypeName; }

    static inline int ClaimIndex = 1;
    static inline bool AvailableClaim = false;
};
