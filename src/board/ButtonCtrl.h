#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

#include <string_view>

class CurrentGameData;
class Image;
class Node;
class PropHintUI;
class Text;

// One hint button under the board: its picture and badges (the free count,
// the price, the prop hint's daily allowance) and its press effect. Paying
// for a tool builds on it.
class ButtonCtrl : public Component {
public:
    static constexpr const char* kTypeName = "ButtonCtrl";
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr double kEffectSeconds = 0.8;

    Text* Countext = nullptr;
    Node* CountImage = nullptr;
    Node* FixPriceImage = nullptr;
    Node* FreeImage = nullptr;
    Node* ButtonEffect = nullptr;
    Text* PriceText = nullptr;
    Text* FreeText = nullptr;
    Image* Picture = nullptr;
    CurrentGameData* currentGameDataScrip = nullptr;
    PropHintUI* propHintUIScr = nullptr;
    // The tip button offers a video instead of coins; no video is offered yet.
    static inline bool canPlayVideo = false;

    int refreshes = 0;

    void UpdateTipsToolButton();
    void UpdateResetToolButton();
    void UpdatePropHintButton();
    void ResetButton();
    void PressTipsToolButton();
    void PressResetToolButton();
    void PressPropHintButton();

private:
    void ShowBadges(bool count, bool price, bool free);
    void ShowEffect();
    Routine HideEffect();
};
