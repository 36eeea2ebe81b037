#pragma once

#include "platform/Component.h"

#include <string>

class AchievementCtrl;
class ButtonCtrl;
class CurrentGameData;

// The new-day check every two seconds, with the daily resets of every
// feature, and the play time reported when the app goes to the background.
class TimeCtrl : public Component {
public:
    static constexpr const char* kTypeName = "TimeCtrl";
    std::string_view TypeName() const override { return kTypeName; }

    CurrentGameData* playerData = nullptr;
    AchievementCtrl* achievementCtrl = nullptr;
    ButtonCtrl* propHintButtonCtrl = nullptr;
    // Seconds of play since start or the last resume.
    int totalTime = 0;
    // Seconds on the current level (the level start sets it to 0). Process-wide until the
    // running level is one session object: the level controller resets and reports it.
    static inline int levelTime = 0;
    // The zero-padded day of the year of the latest check ("001".."366").
    std::string day;

    // The timer's call: counts the time and runs the daily resets on a new day.
    void NewDataUpdate();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void DailyResets();
};
