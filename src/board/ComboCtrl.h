#pragma once

#include "platform/Component.h"

#include <string_view>
#include <vector>

class Node;

// The combo display: a caption for two, three ... words found in a row.
class ComboCtrl : public Component {
public:
    static constexpr const char* kTypeName = "ComboCtrl";
    std::string_view TypeName() const override { return kTypeName; }

    // One caption per combo from 2 on (the last serves 7 and more).
    std::vector<Node*> comboChildren;
    int shownCombo = 0;

    void ShowEffect(int combo, bool endGame);
    void ResetEffect();
};
