#pragma once

#include "platform/Component.h"

#include <string_view>
#include <vector>

class Button;
class CurrentGameData;
class GameManager;
class Sound;

// The three-button question "how did you like this level?" on the win panel
// of a new level. Each button's animator has the bools "play" and
// "disappear"; the panel's own animator has "play".
class EmotionPanelUI : public Component {
public:
    static constexpr const char* kTypeName = "EmotionPanelUI";
    std::string_view TypeName() const override { return kTypeName; }
    Sound* sound = nullptr;
    GameManager* gameManager = nullptr;

    std::vector<Button*> EmotionList; // index 0, 1, 2
    // The answer given since the panel was last shown, or -1.
    int answered = -1;

    void EmotionPanelShow();
    void EmotionPanelEnd();
    void PlayEmotion(int i);
};
