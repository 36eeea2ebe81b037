#include "sim/AdSdkStandIn.h"

#include "platform/Log.h"
#include "platform/Loop.h"

bool AdSdkStandIn::IsRewardedReady(const std::string& adUnitId) const {
    (void)adUnitId;
    return !showing_ &&
           ServicesConfig::Shared().Get(ServiceName(), kRewardedOperation).outcome != ServiceOutcome::NotReady;
}

void AdSdkStandIn::ShowRewarded(const std::string& adUnitId) {
    if (!IsRewardedReady(adUnitId)) {
        Log::Line("AdSdkStandIn", "rewarded " + adUnitId + " is not ready; nothing shown");
        return;
    }
    const ServiceBehaviour behaviour = ServicesConfig::Shared().Get(ServiceName(), kRewardedOperation);
    showing_ = true;
    Loop& loop = Loop::Current();
    // The video's events end with the stand-in and with Reset, never reaching an ad manager that is gone.
    std::erase_if(video_, [](const LoopTimer& step) { return !step.Pending(); });
    if (behaviour.outcome == ServiceOutcome::Failure) {
        video_.push_back(loop.After(behaviour.delaySeconds, [this] {
            showing_ = false;
            if (rewardedEvents.failedToShow) {
                rewardedEvents.failedToShow("stand-in failure");
            }
        }));
        return;
    }
    video_.push_back(loop.After(0.0, [this] {
        if (rewardedEvents.opening) {
            rewardedEvents.opening();
        }
    }));
    const bool watched = behaviour.outcome == ServiceOutcome::Success;
    video_.push_back(loop.After(behaviour.delaySeconds, [this, watched] {
        showing_ = false;
        if (watched && rewardedEvents.rewarded) {
            rewardedEvents.rewarded();
        }
        if (rewardedEvents.closed) {
            rewardedEvents.closed();
        }
    }));
}
