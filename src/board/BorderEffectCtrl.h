#pragma once

#include "platform/Component.h"

#include <string_view>

class Animator;

// The glow around the screen's border that grows with the combo (animator int "Screen", 0 to 4).
class BorderEffectCtrl : public Component {
public:
    static constexpr const char* kTypeName = "BorderEffectCtrl";
    std::string_view TypeName() const override { return kTypeName; }

    Animator* animator = nullptr;

    // Changes the glow only while the border is shown.
    void CallComboBorderEffect(int screen);
    void CancelBorderEffect();
    int Screen() const;
};
