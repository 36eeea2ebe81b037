#pragma once

#include <string>
#include <utility>

// The maker's utility class on the native side.
class ZorbUtil {
public:
    static constexpr const char* kNativeClass = "com.zorb.util.Util";

    // Screen width and height in pixels; the device's own figures when the
    // native side does not answer.
    static std::pair<int, int> GetScreenSize();
    // The native side composes a mail to `address` with the texts and the device's common information.
    static void sendEmailWithCustomCommonInfo(const std::string& address, const std::string& subject,
                                              const std::string& additionalInfo, const std::string& suggestionText,
                                              const std::string& infoText);
};
