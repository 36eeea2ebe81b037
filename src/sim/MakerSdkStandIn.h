#pragma once

#include "platform/MakerNativeSdk.h"

#include <set>
#include <string>

// The maker's native SDK on a machine without it. The statistics service
// writes every upload to the event log; the buy SDK answers a channel and a
// user type; the subscription library knows the subscriptions a test gives
// it; the utility class answers the device's screen size and writes the
// support mail as a mailto link. Other calls do nothing.
class MakerSdkStandIn final : public MakerNativeSdk {
public:
    NativeValue CallStatic(const std::string& nativeClass, const std::string& method,
                           const std::vector<NativeArgument>& arguments) override;

    // What the buy SDK reports: an organic install of a normal player by default.
    std::string channel = "organic";
    int userType = 1;
    // Store ids of the subscriptions the library reports valid.
    std::set<std::string> validSubscriptions;
};
