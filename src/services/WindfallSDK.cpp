#include "services/WindfallSDK.h"

#include "platform/Loop.h"
#include "platform/MakerNativeSdk.h"
#include "services/CompanySDKInterfacesWindfall.h"

#include <utility>
#include <vector>

// A request the library cannot take fails on the next frame, as its answers would arrive.
void WindfallSDK::FailLater(std::function<void()> answer) {
    if (Loop::HasCurrent()) {
        std::erase_if(pendingFailures_, [](const LoopTimer& failure) { return !failure.Pending(); });
        pendingFailures_.push_back(Loop::Current().After(0.0, std::move(answer)));
    } else {
        answer();
    }
}

void WindfallSDK::OpenDetail(const std::function<void()>& onWindfallExit) {
    MakerNativeSdk::Shared().CallStatic(CompanySDKInterfacesWindfall::kNativeClass, "openDetail", {});
    openedScreens.emplace_back("openDetail");
    if (onWindfallExit) {
        // Runs as soon as the native call returns; nothing here waits for the screen to close.
        onWindfallExit();
    }
}

void WindfallSDK::UpdateUserInfo(std::function<void(bool)> onFinish) {
    if (!CompanySDKInterfacesWindfall::IsSDKReady()) {
        if (onFinish) {
            FailLater([onFinish] { onFinish(false); });
        }
        return;
    }
    // Stored before the native call, so an answer that arrives during that call already finds it.
    // A newer request replaces a callback still waiting.
    pendingUserInfo_ = std::move(onFinish);
    MakerNativeSdk::Shared().CallStatic(CompanySDKInterfacesWindfall::kNativeClass, "UpdateUserInfo",
                                        {{"objName", "WindfallSDK"}, {"methodName", "OnUpdateUserInfoFinish"}});
}

void WindfallSDK::OnUpdateUserInfoFinish(const std::string& result) {
    const bool good = result == "1";
    if (good) {
        updateCashSuccess = 1;
    }
    // The slot is emptied before the callback runs, so the callback may start a new update without
    // losing its new entry, and a repeated answer calls nobody.
    if (auto callback = std::exchange(pendingUserInfo_, {})) {
        callback(good);
    }
}

void WindfallSDK::LaunchEvent(int sequence, std::function<void(bool, const WindfallReward&)> onFinish) {
    if (!CompanySDKInterfacesWindfall::IsSDKReady()) {
        if (onFinish) {
            FailLater([onFinish] { onFinish(false, {}); });
        }
        return;
    }
    pendingLaunch_ = std::move(onFinish);
    MakerNativeSdk::Shared().CallStatic(
        CompanySDKInterfacesWindfall::kNativeClass, "launchEvent",
        {{"sequence", sequence}, {"objName", "WindfallSDK"}, {"methodName", "OnLaunchEventFinish"}});
}

void WindfallSDK::OnLaunchEventFinish(const std::string& result) {
    // The callback stays pending: several launches in a row report to the latest one.
    if (!pendingLaunch_) {
        return;
    }
    const std::optional<WindfallReward> reward = ParseLaunchAnswer(result);
    pendingLaunch_(reward.has_value(), reward.value_or(WindfallReward{}));
}

std::optional<WindfallReward> WindfallSDK::ParseLaunchAnswer(const std::string& result) {
    const std::size_t first = result.find(',');
    // Without a first comma the second search is skipped and npos carried on, so one test below
    // catches both cases. For "7,2,1.50" the commas are at 1 and 3, giving type 2 and content
    // "1.50".
    const std::size_t second = first == std::string::npos ? first : result.find(',', first + 1);
    if (result == "0" || second == std::string::npos) {
        return std::nullopt;
    }
    WindfallReward reward;
    try {
        // std::stoi throws on text without a leading number and on a value too large for int; both
        // count as a failed launch.
        reward.RewardType = std::stoi(result.substr(first + 1, second - first - 1));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Takes everything after the second comma, so an amount such as "1,50" stays whole.
    reward.RewardContent = result.substr(second + 1);
    return reward;
}
