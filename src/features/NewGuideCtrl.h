#pragma once

#include "platform/Component.h"

#include <string_view>

class Node;
class Text;

// One-off tutorial panels of the level screen: remove ads, the dictionary,
// question marks, the prop hint.
class NewGuideUI : public Component {
public:
    static constexpr const char* kTypeName = "NewGuideUI";
    std::string_view TypeName() const override { return kTypeName; }

    void NewGuide_PropHint() {}
    void ShowReviewTileGuide() {}
    void ShowRemoveAdGuide() {}
    void ShowDicGuide() {}
};

// The tutorial overlay of the level screen. The board tells it where the
// swipe tutorial stands; the overlay's panels are built by the tutorial.
class NewGuideCtrl : public Component {
public:
    static constexpr const char* kTypeName = "NewGuideCtrl";
    std::string_view TypeName() const override { return kTypeName; }

    NewGuideUI* newGuideUI = nullptr;
    // The map guide waiting for its level to start, -1 when none.
    int mapNewGuide = -1;
    bool mapInteractive = true;
    // The swipe step last shown (1 to 3), 0 before any.
    int swipeStepShown = 0;
    // The swipe lesson's line of text, on its plate; shown while the board's swipe tutorial runs.
    Node* RemindPanelSwipe = nullptr;
    Text* RemindPanelSwipeText = nullptr;

    void PreSetUpUI(int unlockLevel) { (void)unlockLevel; }
    void NewGuidePanelShow(int unlockLevel) { (void)unlockLevel; }
    void ShowHintCall() {}
    // Shows the swipe lesson's line for step temIndex (1 to 3); other values change nothing.
    void SwipeWordGuide(int temIndex);
    // The swipe lesson ended (its word found, its level won or left).
    void HideSwipeGuide();
    void ShowBonusRemind() {}
    // Going on from the newest level when it opened the quests.
    int questGuidesShown = 0;
    void ShowDisplayQuestGuide() { ++questGuidesShown; }
    void InteractToggle(bool interactive) { mapInteractive = interactive; }
    // The daily gift's map guide, after the first chapter unlock.
    int dailyGuidesShown = 0;
    void ShowDisplayDailyGuide(bool flag) {
        if (flag) {
            ++dailyGuidesShown;
        }
        mapNewGuide = 0;
    }
};
