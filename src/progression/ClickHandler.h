#pragma once

#include "platform/Component.h"

#include <string_view>

class Node;

// A level tap sent up the map as "GetLevel".
struct LevelTap {
    int level = 0;
    Node* button = nullptr;
};

class Sound;

// Taps on the map's buttons; the button's name says what it is: "BackToNow",
// "Back", or "Level" followed by a level number (chapter buttons, "Level0..",
// do nothing).
class ClickHandler : public Component {
public:
    static constexpr const char* kTypeName = "ClickHandler";
    std::string_view TypeName() const override { return kTypeName; }
    Sound* sound = nullptr;

    void Click();

protected:
    void Awake() override;
};
