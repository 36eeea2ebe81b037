#pragma once

#include "platform/Component.h"

#include <string_view>

class UIPanelCtrl;

// One word of the bonus-word panel; a tap looks it up in the English edition.
class SolveBonusWordUI : public Component {
public:
    static constexpr const char* kTypeName = "SolveBonusWordUI";
    std::string_view TypeName() const override { return kTypeName; }

    UIPanelCtrl* uiPanelCtrl = nullptr;

    SolveBonusWordUI();
    void SendWord();
};
