#pragma once

#include "platform/Component.h"

// The energy meter's controller on the game screen.
class StrengthController : public Component {
public:
    static constexpr const char* kTypeName = "StrengthController";
    std::string_view TypeName() const override { return kTypeName; }
};
