#pragma once

#include "platform/Component.h"

#include <string>
#include <string_view>

class Text;

// One entry of the level editor's level list: it shows its level and, when
// chosen, sends "ReceiveSelectedLevel" with that level to its owner.
class LevelSelectionCtrl : public Component {
public:
    static constexpr const char* kTypeName = "LevelSelectionCtrl";
    std::string_view TypeName() const override { return kTypeName; }

    LevelSelectionCtrl();

    ::Text* levelText = nullptr; // the label, when the template has one
    int index = 0;               // the level is index + 1
    std::string label;

    // Shows level index + 1 and resets the entry's scale to 1.
    void InitialLevelSelection(int levelIndex);
    void SendSelectionUpward();
};
