/*
 * Asks the native utility class for the screen size and passes it support mails to compose. Size
 * answers are checked for type, while the mail call ignores its result.
 */
#include "services/ZorbUtil.h"

#include "platform/Device.h"
#include "platform/MakerNativeSdk.h"

namespace {
int AskInt(const char* method, int fallback) {
    NativeValue answer = MakerNativeSdk::Shared().CallStatic(ZorbUtil::kNativeClass, method, {});
    // Only an int answer is accepted; any other type gives the caller's fallback.
    if (const auto* number = std::get_if<int>(&answer)) {
        return *number;
    }
    return fallback;
}
} // namespace

void ZorbUtil::sendEmailWithCustomCommonInfo(const std::string& address, const std::string& subject,
                                             const std::string& additionalInfo, const std::string& suggestionText,
                                             const std::string& infoText) {
    MakerNativeSdk::Shared().CallStatic(kNativeClass, "sendEmailWithCustomCommonInfo",
                                        {{"address", address},
                                         {"subject", subject},
                                         {"additionalInfo", additionalInfo},
                                         {"suggestionText", suggestionText},
                                         {"infoText", infoText}});
}

std::pair<int, int> ZorbUtil::GetScreenSize() {
    // Width and height are asked separately, so one may come from the native side and the other
    // from the device.
    return {AskInt("getScreenWidth", Device::ScreenWidth()), AskInt("getScreenHeight", Device::ScreenHeight())};
}
