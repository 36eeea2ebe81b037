#pragma once

#include <utility>

// The maker's utility class on the native side.
class ZorbUtil {
public:
    static constexpr const char* kNativeClass = "com.zorb.util.Util";

    // Screen width and height in pixels; the device's own figures when the
    // native side does not answer.
    static std::pair<int, int> GetScreenSize();
};
