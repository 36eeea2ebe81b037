#pragma once

#include "platform/Component.h"

#include <string_view>

// The win panel. For now it is reset at each level start and told when a
// level is won; its score count, chapter bar and rewards build on it.
class WinPanelCtrl : public Component {
public:
    static constexpr const char* kTypeName = "WinPanelCtrl";
    std::string_view TypeName() const override { return kTypeName; }

    bool shown = false;
    bool newLevelWon = false;
    int resets = 0;

    void InitialWinPanel() {
        shown = false;
        ++resets;
    }
    void ShowWinPanel(bool newLevel) {
        shown = true;
        newLevelWon = newLevel;
    }
};
