#pragma once

#include "platform/Component.h"

#include <string_view>

class Node;

// The level screen's bottom bar: it slides away while a level is won.
class DownPanelCtrl : public Component {
public:
    static constexpr const char* kTypeName = "DownPanelCtrl";
    std::string_view TypeName() const override { return kTypeName; }

    Node* downer = nullptr; // its animator has the bool "down"

    void HideDownPanelWin(bool flag);
};
