#pragma once

#include "platform/MakerNativeSdk.h"
#include "sim/ServicesConfig.h"

#include <map>
#include <set>
#include <string>

// The maker's native SDK on a machine without it. The statistics service
// writes every upload to the event log; the buy SDK answers a channel and a
// user type; the subscription library knows the subscriptions a test gives
// it; the utility class answers the device's screen size and writes the
// support mail as a mailto link. The A/B test service answers a fetch as the
// services file's "abtest" entry says, by default as a healthy service does
// (success after kAbTestDelay): "1" for success, "0" for a failure or a cancel,
// and never when it is notReady (the service cannot be reached). Other calls do nothing.
class MakerSdkStandIn final : public MakerNativeSdk, private ServiceStandIn {
public:
    MakerSdkStandIn() : ServiceStandIn("abtest") {}
    NativeValue CallStatic(const std::string& nativeClass, const std::string& method,
                           const std::vector<NativeArgument>& arguments) override;

    static constexpr const char* kFetchOperation = "fetch";
    static constexpr double kAbTestDelay = 0.05;
    // The values the A/B test service holds.
    std::map<std::string, std::string> remoteValues{{"difficulty_number", "200514a"}};

    // What the buy SDK reports: an organic install of a normal player by default.
    std::string channel = "organic";
    int userType = 1;
    // Store ids of the subscriptions the library reports valid.
    std::set<std::string> validSubscriptions;
};
