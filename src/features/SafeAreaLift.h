#pragma once

#include "platform/Component.h"

#include <string_view>

// Lifts its node above the home indicator of notched phones.
class SafeAreaLift : public Component {
public:
    static constexpr const char* kTypeName = "SafeAreaLift";
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr float kRise = 100.0f;

protected:
    void Awake() override;
};
