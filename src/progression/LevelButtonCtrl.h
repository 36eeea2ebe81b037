#pragma once

#include "platform/Component.h"

// The map's bottom bar (daily gift, quests, chapters): shown with the map.
class LevelButtonCtrl : public Component {
public:
    static constexpr const char* kTypeName = "LevelButtonCtrl";
    std::string_view TypeName() const override { return kTypeName; }

    // Shows or hides the bar.
    void DisplayOrHidePanel(bool toggle);
    // The same without preparing the quests (coming back from a level).
    void DisplayLevelButtonToggle(bool toggle);
};
