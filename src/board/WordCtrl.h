#pragma once

#include "platform/Component.h"

#include <string_view>

// A developer's caption: every theme word of the level.
class WordCtrl : public Component {
public:
    static constexpr const char* kTypeName = "WordCtrl";
    std::string_view TypeName() const override { return kTypeName; }

    void DisplayThemeWord();
};
