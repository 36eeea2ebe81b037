#pragma once

#include "platform/AdSdk.h"
#include "platform/Loop.h"
#include "sim/ServicesConfig.h"

#include <vector>

// The ad mediation SDK on a machine without it. The services file's "ads"
// entry, operation "rewarded", says how a rewarded video answers:
//   {"ads": {"operations": {"rewarded": {"outcome": "success", "delay": 3}}}}
// notReady: no video is ready; success: the video opens, plays for `delay`
// seconds, grants its reward and closes; cancel: the player closes it early
// (no reward); failure: it fails to show after `delay` seconds. While a video
// plays none other is ready.
class AdSdkStandIn final : public AdSdk, private ServiceStandIn {
public:
    AdSdkStandIn() : ServiceStandIn("ads") {}

    bool IsRewardedReady(const std::string& adUnitId) const override;
    void ShowRewarded(const std::string& adUnitId) override;
    // A new run: no video is playing (one cut off by the end of a run never closes)
    // and no handler of the last run's ad manager is left.
    void Reset() {
        showing_ = false;
        rewardedEvents = {};
        video_.clear();
    }

    static constexpr const char* kRewardedOperation = "rewarded";

private:
    bool showing_ = false;
    std::vector<LoopTimer> video_;
};
