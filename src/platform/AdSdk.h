#pragma once

#include <functional>
#include <string>

// The ad mediation SDK as the game sees it: rewarded videos by ad unit id.
// The SDK answers later through the event handlers the ad manager sets; each
// handler runs on the main loop. Until a back end installs an SDK, no video
// is ever ready and nothing is shown.
class AdSdk {
public:
    // What the SDK reports about the rewarded unit being shown.
    struct RewardedEvents {
        std::function<void(const std::string& adUnitId)> loaded;
        std::function<void(const std::string& adUnitId, const std::string& code)> loadFailed;
        std::function<void()> opening;
        std::function<void()> clicked;
        // The player watched long enough to earn the reward; `closed` follows.
        std::function<void()> rewarded;
        std::function<void()> closed;
        std::function<void(const std::string& code)> failedToShow;
    };

    virtual ~AdSdk() = default;

    virtual void Initialize(const std::string& appKey) { (void)appKey; }
    virtual void LoadRewarded(const std::string& adUnitId) { (void)adUnitId; }
    virtual bool IsRewardedReady(const std::string& adUnitId) const = 0;
    // Shows the unit when it is ready; otherwise does nothing.
    virtual void ShowRewarded(const std::string& adUnitId) = 0;

    RewardedEvents rewardedEvents;

    // The SDK the game talks to; a silent one (never ready) when none was installed.
    static AdSdk& Shared();
    static void SetShared(AdSdk* sdk);
};
