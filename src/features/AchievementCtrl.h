#pragma once

#include "platform/Component.h"

// The quest panel. For now it only hears that a new day began; the quests
// build on it.
class AchievementCtrl : public Component {
public:
    static constexpr const char* kTypeName = "AchievementCtrl";
    std::string_view TypeName() const override { return kTypeName; }

    int newDays = 0;

    // A new calendar day: draw the day's quests.
    void NewDataAchievement();
    // The map prepares the quest lists with the bar and opens the panel from its
    // quest button. Until the quests are built these only count.
    int preparations = 0;
    int displays = 0;
    bool panelShown = false;
    void InitAchievement() { ++preparations; }
    void DisplayQuest() {
        ++displays;
        panelShown = true;
    }
    void exitAchievementPanel() { panelShown = false; }
};
