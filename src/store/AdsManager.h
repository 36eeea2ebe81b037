#pragma once

#include <functional>
#include <string>
#include <utility>

// The one gateway to the ad mediation SDK. For now it answers whether a
// rewarded video is ready (none is until the SDK is built in) and keeps the
// callbacks of the video asked for; loading and showing ads build on it.
class AdsManager {
public:
    static bool isRewardedVideoValid(const std::string& adUnitId) {
        (void)adUnitId;
        return rewardedVideoReady;
    }
    static inline bool rewardedVideoReady = false;

    // Shows a rewarded video (callers test readiness first): `onAdsFinish`
    // runs when it was watched to the end, `onAdsFail` when it failed or was
    // closed early. One pending request; a new one replaces it. A video that
    // is not ready fails at once.
    static void rewardedVideo(const std::string& adid, std::function<void()> onAdsFinish,
                              std::function<void()> onAdsFail) {
        needRewardWhenVideoClose = false;
        onAdsFinishDelegate = std::move(onAdsFinish);
        onAdsFailDelegate = std::move(onAdsFail);
        if (!isRewardedVideoValid(adid)) {
            OnRewardedVideoClosed(false);
        }
    }
    // The ad SDK's answer for the pending video; clears both callbacks.
    static void OnRewardedVideoClosed(bool watchedToTheEnd) {
        auto finish = std::exchange(onAdsFinishDelegate, {});
        auto fail = std::exchange(onAdsFailDelegate, {});
        if (watchedToTheEnd && finish) {
            finish();
        } else if (!watchedToTheEnd && fail) {
            fail();
        }
    }
    static bool HasPendingVideo() { return static_cast<bool>(onAdsFinishDelegate || onAdsFailDelegate); }

    static inline bool needRewardWhenVideoClose = false;
    static inline std::function<void()> onAdsFinishDelegate;
    static inline std::function<void()> onAdsFailDelegate;
};

// The ad units by role.
struct AdsID {
    static inline std::string RewardedVideo = "rewarded";
};
