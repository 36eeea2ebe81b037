#pragma once

#include "platform/Component.h"

#include <string_view>

// One combo picture; it hides itself when its animation ends.
class ComboWordUI : public Component {
public:
    static constexpr const char* kTypeName = "ComboWordUI";
    std::string_view TypeName() const override { return kTypeName; }

    ComboWordUI();
    void ComboWordAnimationEnd();
};
