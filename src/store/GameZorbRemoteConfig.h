#pragma once

#include "platform/Component.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class GameRemoteConfig;

// Fetches the A/B test service's values at start and then at most every eight
// hours, caches each in the settings store (so it holds across runs) and applies
// them to advertising, the hint video and, once, the player's A/B group. The
// home screen's loading bar waits for that group on a first start, so a start
// without a group fetches at once instead of after the usual 3 s.
class GameZorbRemoteConfig : public Component {
public:
    static constexpr const char* kTypeName = "GameZorbRemoteConfig";
    std::string_view TypeName() const override { return kTypeName; }

    static constexpr const char* KeyLocalDataPre = "GameZorbRemoteConfig.LocalData.";
    static constexpr const char* KeyLastFetchTime = "CompanySDK.LastFectchTime";
    static constexpr double kFirstFetchSeconds = 3.0;
    static constexpr double kLoopStartSeconds = 5.0;
    static constexpr double kLoopSeconds = 60.0;
    static constexpr std::int64_t kRefetchSeconds = 28800;

    GameRemoteConfig* GameRemoteConfigInstance = nullptr;

    void SetGameRemoteConfig(GameRemoteConfig* grc) { GameRemoteConfigInstance = grc; }
    void Fetch();
    void OnFetchFinish(const std::string& status);
    void UpdateLocalValue();
    void UpdateConfig();
    // The cached value, else the default.
    std::string GetStringValue(const std::string& key) const;
    // The value read as a decimal integer; one that is not keeps the default (and logs).
    int GetIntValue(const std::string& key) const;
    static std::int64_t getTimestamp();
    // A value of the service as a whole decimal int (what an int key must hold); none otherwise.
    static std::optional<int> ReadInt(std::string_view text);
    int fetches = 0; // fetch requests this run

protected:
    void Awake() override;
    void Start() override;

private:
    std::string DefaultOf(const std::string& key) const;
    Routine FetchDelay();
    Routine FetchLoop();
};
