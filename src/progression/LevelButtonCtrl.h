#pragma once

#include "platform/Component.h"

#include <array>
#include <cstdint>
#include <string_view>

class AchievementCtrl;
class DailyGiftInit;
class GameManager;
class GiftDetailDisplay;
class LevelMap;
class MapInit;
class Node;
class Sound;
class Text;

// The map's bottom bar: the daily gift (0), the quests (1) and the chapter
// list (2); one panel is open at a time and its button is marked. In the
// Bible edition the bar also holds the verse book's button.
class LevelButtonCtrl : public Component {
public:
    static constexpr const char* kTypeName = "LevelButtonCtrl";
    std::string_view TypeName() const override { return kTypeName; }
    Sound* sound = nullptr;
    GameManager* gameManager = nullptr;

    // The three buttons: their first child is the selection mark, `labels` their captions.
    std::array<Node*, 3> buttons{};
    std::array<::Text*, 3> labels{};
    Node* BibleButton = nullptr;   // the verse book (Bible edition)
    Node* QuestReminder = nullptr; // the quest button's dot
    DailyGiftInit* dailyGiftInit = nullptr;
    AchievementCtrl* achievementCtrl = nullptr;
    MapInit* mapInit = nullptr;
    LevelMap* levelMap = nullptr;
    // The reward popup whose exit closes the open map panel.
    GiftDetailDisplay* giftDetailDisplay = nullptr;
    // The open panel (0..2), -1 when none.
    int index = -1;

    void DisplayMapPanelButton(int panel);
    void CloseMapPanelButton();
    // Shows or hides the bar (and prepares the quests' data).
    void DisplayOrHidePanel(bool toggle);
    // The same without preparing the quests (coming back from a level).
    void DisplayLevelButtonToggle(bool toggle);
    void BibleButtonToggle(bool toggle);
    void RemindQuestAvailable();
    // Colours the chosen button's caption (-1: none).
    void SetFont(int panel);
    // "dailyGift", "quests", "chapters" or "" for the open panel.
    std::string_view OpenPanel() const;

protected:
    void Awake() override;
    void Start() override;

private:
    void SetButtonsLowered(bool lowered);
    void ShowMark(int panel);
    Connection giftExitSubscription_;
};
