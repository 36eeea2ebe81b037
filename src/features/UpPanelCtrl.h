#pragma once

#include "platform/Component.h"

#include <string_view>

class Button;
class Node;

// The level screen's top bar: it slides away while a level is won.
class UpPanelCtrl : public Component {
public:
    static constexpr const char* kTypeName = "UpPanelCtrl";
    std::string_view TypeName() const override { return kTypeName; }

    Node* upper = nullptr; // its animator has the bool "up"
    Button* BuyButton = nullptr;
    Node* BuyButtonPlus = nullptr;

    void HideUpPanelWin(bool flag);
};
