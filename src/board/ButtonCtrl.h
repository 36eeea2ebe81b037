#pragma once

#include "platform/Component.h"

// One hint button under the board. For now only the prop-hint button's
// refresh exists; the hint tools build on it.
class ButtonCtrl : public Component {
public:
    static constexpr const char* kTypeName = "ButtonCtrl";
    std::string_view TypeName() const override { return kTypeName; }

    int refreshes = 0;

    void UpdatePropHintButton();
};
