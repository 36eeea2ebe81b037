#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace CommonCode {

// The one gateway to the ad mediation SDK (its own object "AdsManager",
// made by the app and set on the components that show ads). Here: the rewarded video. The SDK's events only set
// flags; the callbacks of the ad being shown run from the manager's frame,
// a quarter of a second after a rewarded video closes: the finish callback
// when the reward was granted, the fail callback when the video was closed
// early or failed to show. Each callback runs at most once and is replaced
// by the next ad's. Failed loads are retried every 6 seconds.
class AdsManager : public Component {
public:
    static constexpr const char* kTypeName = "AdsManager";
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr double kRetrySeconds = 6.0;
    static constexpr double kAfterRewardAdClosedSeconds = 0.25;

    std::function<void()> onAdsFinishDelegate;
    std::function<void()> onAdsFailDelegate;
    // When the last ad finished, milliseconds since 1970 (0 until then).
    std::int64_t adsFinishTime = 0;
    std::vector<std::string> FailLoadIADIDs;
    std::vector<std::string> FailLoadRADIDs;
    bool NeedRunAfterRewardAdClosed = false;
    bool needRewardWhenVideoClose = false;
    bool needRunOnAdsFinish = false;
    bool needRunOnAdsFail = false;

    // Sets the SDK key, initialises the SDK and registers the event handlers.
    void init(const std::string& appid);
    // Starts loading a rewarded unit.
    void addRewardedVideoId(const std::string& adid);
    // The SDK says the unit is ready.
    static bool isRewardedVideoValid(const std::string& adid);
    // Keeps the two callbacks and shows the unit when it is ready (callers test readiness first).
    void rewardedVideo(const std::string& adid, std::function<void()> onAdsFinish, std::function<void()> onAdsFail);
    static std::int64_t getTimestamp();

    void onAdsFinish();
    void onAdsFail();

    bool Resting() const override;

protected:
    void Update() override;
    // The SDK's handlers reach this manager: they go with it.
    void OnDestroy() override;

private:
    void RegisterRewardedHandlers();
    void LoadRewardedAd(const std::string& adid);
    Routine AfterRewardAdClosed();
    Routine ReloadRewardedAfter(std::string adid);

    std::string rewardedId_;
};

} // namespace CommonCode

using CommonCode::AdsManager;

// The ad units by role, the same for every edition.
struct AdsID {
    static constexpr const char* AdmobAppID = "";
    static constexpr const char* AdmobRewardVideoID = "rewarded";
};
