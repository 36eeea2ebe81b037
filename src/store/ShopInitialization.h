#pragma once

#include "platform/Component.h"

#include <string_view>

class Text;

// The shop. For now it holds its coin counter, which the level screen keeps
// up to date; the shop's cards and purchases build on it.
class ShopInitialization : public Component {
public:
    static constexpr const char* kTypeName = "ShopInitialization";
    std::string_view TypeName() const override { return kTypeName; }

    Text* Money = nullptr;
};
