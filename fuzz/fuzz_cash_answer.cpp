// The cash-reward library's answers: the user-info result and the "x,type,content" launch answer.
#include "services/CompanySDKInterfacesWindfall.h"
#include "services/WindfallSDK.h"

#include <cstdint>
#include <string>

// Feeds one text to the launch-answer parser directly, then to both finish handlers as if the
// library had replied.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (auto reward = WindfallSDK::ParseLaunchAnswer(text)) {
        (void)reward->RewardContent.size();
    }
    if (!CompanySDKInterfacesWindfall::IsSDKReady()) {
        CompanySDKInterfacesWindfall::Android::Init("", "", 0, 0, "", "", false, false, "", "");
    }
    bool answered = false;
    // Each request goes out before its finish call, so a callback is waiting when the text
    // arrives. The flag only gives the callbacks something to write.
    WindfallSDK::LaunchEvent(1, [&answered](bool, const WindfallReward&) { answered = true; });
    WindfallSDK::OnLaunchEventFinish(text);
    WindfallSDK::UpdateUserInfo([&answered](bool) { answered = true; });
    WindfallSDK::OnUpdateUserInfoFinish(text);
    return answered ? 0 : 0;
}
