#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

#include <string>
#include <utility>
#include <vector>

class GameZorbRemoteConfig;

// The remote configuration's built-in defaults; when it starts it makes the
// object that fetches the A/B test service's values ("GameZorbRemoteConfig",
// the address the service answers to).
class GameRemoteConfig : public Component {
public:
    static constexpr const char* kTypeName = "GameRemoteConfig";
    std::string_view TypeName() const override { return kTypeName; }

    static constexpr const char* BannerOpenGrade = "banner_open_grade";
    static constexpr const char* FullScreenOpenGrade = "full_screen_open_grade";
    static constexpr const char* VideoOpenGrade = "video_open_grade";
    static constexpr const char* FullScreenCoolingTime = "full_screen_cooling_time";
    static constexpr const char* DifficultyNumber = "difficulty_number";

    // Key and default, in the order the values are applied and logged.
    using Defaults = std::vector<std::pair<std::string, std::string>>;
    static const Defaults& ZorbDefaults();
    const Defaults& getDefaults() const { return defaults; }

    // Raised with the ad and video start levels each time the values apply; the player
    // data's tuning listens (CurrentGameData::ListenToRemoteConfig).
    Event<int, int> TuningChanged;
    Defaults defaults = ZorbDefaults();
    GameZorbRemoteConfig* fetcher = nullptr;

protected:
    void Start() override;
};
