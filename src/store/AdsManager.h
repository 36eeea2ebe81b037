#pragma once

#include <string>

// The one gateway to the ad mediation SDK. For now it answers whether a
// rewarded video is ready (none is until the SDK is built in); loading and
// showing ads build on it.
class AdsManager {
public:
    static bool isRewardedVideoValid(const std::string& adUnitId) {
        (void)adUnitId;
        return rewardedVideoReady;
    }
    static inline bool rewardedVideoReady = false;
};

// The ad units by role.
struct AdsID {
    static inline std::string RewardedVideo = "rewarded";
};
