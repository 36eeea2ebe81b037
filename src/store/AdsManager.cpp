#include "store/AdsManager.h"

#include "platform/AdSdk.h"
#include "platform/GameClock.h"
#include "platform/Log.h"
#include "services/CompanySDKCode.h"
#include "services/CompanySDKInterfaces.h"

namespace CommonCode {

namespace {
// Protocol 105 reports of the rewarded unit: entrance "4", related object "50".
void Report(const std::string& operationCode, const std::string& adid, const std::string& result) {
    CompanySDKInterfaces::Statistics::Upload105Statistics(CompanySDKCode::IDForProtocol105(), operationCode, adid, "4",
                                                          "", "50", result);
}
} // namespace

void AdsManager::init(const std::string& appid) {
    AdSdk::Shared().Initialize(appid);
    RegisterRewardedHandlers();
}

// Assignment replaces the earlier handlers, so calling this again does not double the reports. The
// opening, clicked and closed events carry no unit id, so rewardedId_ must already name the ad
// being shown.
void AdsManager::RegisterRewardedHandlers() {
    AdSdk::RewardedEvents& events = AdSdk::Shared().rewardedEvents;
    events.loaded = [](const std::string& adid) {
        Log::Line(kTypeName, "RewardBasedVideoAd.Instance.OnAdLoaded");
        Report(CompanySDKCode::Protocol105Code::OperationCodeRequestResult, adid, "1");
    };
    events.loadFailed = [this](const std::string& adid, const std::string& code) {
        Log::Line(kTypeName, "RewardBasedVideoAd.Instance.OnAdFailedToLoad " + code);
        // Only queued here; Update starts the delayed retry.
        FailLoadRADIDs.push_back(adid);
        Report(CompanySDKCode::Protocol105Code::OperationCodeRequestResult, adid, "-1");
    };
    events.opening = [this] {
        Log::Line(kTypeName, "RewardBasedVideoAd.Instance.OnAdOpening");
        Report(CompanySDKCode::Protocol105Code::OperationCodeShow, rewardedId_, "");
    };
    events.clicked = [this] {
        Log::Line(kTypeName, "RewardBasedVideoAd.Instance.OnAdLeavingApplication");
        Report(CompanySDKCode::Protocol105Code::OperationCodeClick, rewardedId_, "");
    };
    events.rewarded = [this] {
        Log::Line(kTypeName, "RewardBasedVideoAd.Instance.OnAdRewarded");
        // Only remembered here; AfterRewardAdClosed decides by it once the ad has closed.
        needRewardWhenVideoClose = true;
    };
    events.closed = [this] {
        Log::Line(kTypeName, "RewardBasedVideoAd.Instance.OnAdClosed");
        // Requests the next ad right away, without waiting for the callback of this one.
        LoadRewardedAd(rewardedId_);
        NeedRunAfterRewardAdClosed = true;
        // Set on each close, with or without a reward; onAdsFinish sets it again when the reward
        // was granted.
        adsFinishTime = getTimestamp();
    };
    events.failedToShow = [this](const std::string& code) {
        Log::Line(kTypeName, "RewardBasedVideoAd.Instance.FailedToDisplay " + code);
        LoadRewardedAd(rewardedId_);
        // Takes the same path as a close. Without a rewarded event the reward flag is still false
        // from rewardedVideo, so the fail callback runs.
        NeedRunAfterRewardAdClosed = true;
    };
}

void AdsManager::addRewardedVideoId(const std::string& adid) {
    Log::Line(kTypeName, "addRewardedVideoId " + adid);
    rewardedId_ = adid;
    LoadRewardedAd(adid);
}

void AdsManager::LoadRewardedAd(const std::string& adid) {
    if (adid.empty()) {
        return;
    }
    Report(CompanySDKCode::Protocol105Code::OperationCodeRequest, adid, "");
    AdSdk::Shared().LoadRewarded(adid);
}

bool AdsManager::isRewardedVideoValid(const std::string& adid) {
    return AdSdk::Shared().IsRewardedReady(adid);
}

void AdsManager::rewardedVideo(const std::string& adid, std::function<void()> onAdsFinish,
                               std::function<void()> onAdsFail) {
    // Cleared before showing, so a reward from the previous ad cannot count for this one.
    needRewardWhenVideoClose = false;
    onAdsFinishDelegate = std::move(onAdsFinish);
    onAdsFailDelegate = std::move(onAdsFail);
    rewardedId_ = adid;
    // The handlers belong to the SDK now installed.
    RegisterRewardedHandlers();
    // If the unit is not ready, no flag is raised here and neither callback is started, which is
    // why callers test first.
    if (isRewardedVideoValid(adid)) {
        AdSdk::Shared().ShowRewarded(adid);
    }
}

std::int64_t AdsManager::getTimestamp() {
    return GameClock::UtcMillis();
}

void AdsManager::onAdsFinish() {
    adsFinishTime = getTimestamp();
    needRunOnAdsFinish = true;
}

void AdsManager::onAdsFail() {
    needRunOnAdsFail = true;
}

void AdsManager::Update() {
    if (needRunOnAdsFinish) {
        needRunOnAdsFinish = false;
        // Forgotten before the call, so a callback that shows the next ad keeps that ad's callbacks.
        if (auto finish = std::exchange(onAdsFinishDelegate, nullptr)) {
            finish();
        }
    }
    if (needRunOnAdsFail) {
        needRunOnAdsFail = false;
        // Only the callback that runs is forgotten; the other stays stored until the next
        // rewardedVideo replaces it.
        if (auto fail = std::exchange(onAdsFailDelegate, nullptr)) {
            fail();
        }
    }
    if (NeedRunAfterRewardAdClosed) {
        NeedRunAfterRewardAdClosed = false;
        StartCoroutine(AfterRewardAdClosed());
    }
    for (std::string& adid : FailLoadRADIDs) {
        // The coroutine owns its id because the list is cleared right after this loop, long before
        // the wait ends.
        StartCoroutine(ReloadRewardedAfter(std::move(adid)));
    }
    FailLoadRADIDs.clear();
}

void AdsManager::OnDestroy() {
    AdSdk::Shared().rewardedEvents = {};
}

// Covers work still waiting for Update. A coroutine already in its wait does not count, since
// Update cleared its flag or id when starting it.
bool AdsManager::Resting() const {
    return !needRunOnAdsFinish && !needRunOnAdsFail && !NeedRunAfterRewardAdClosed && FailLoadRADIDs.empty() &&
           FailLoadIADIDs.empty();
}

Routine AdsManager::AfterRewardAdClosed() {
    co_await WaitSeconds(kAfterRewardAdClosedSeconds);
    Log::Line(kTypeName, "RewardBasedVideoAd.Instance.AfterRewardAdClosed");
    // Read after the wait, so a rewarded event that arrives shortly after the close still counts.
    if (needRewardWhenVideoClose) {
        onAdsFinish();
    } else {
        onAdsFail();
    }
}

Routine AdsManager::ReloadRewardedAfter(std::string adid) {
    co_await WaitSeconds(kRetrySeconds);
    // Another failure queues the id again through loadFailed, so retries repeat for as long as
    // loads fail.
    LoadRewardedAd(adid);
}

} // namespace CommonCode
