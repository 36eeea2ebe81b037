/*
 * Holds the process-wide SDK pointer, with a silent fallback.
 */
#include "platform/AdSdk.h"

namespace {
class SilentAdSdk final : public AdSdk {
public:
    bool IsRewardedReady(const std::string&) const override { return false; }
    void ShowRewarded(const std::string&) override {}
};

AdSdk* installed = nullptr;
} // namespace

AdSdk& AdSdk::Shared() {
    static SilentAdSdk silent;
    return installed != nullptr ? *installed : silent;
}

// The pointer is not owned; null brings the silent SDK back.
void AdSdk::SetShared(AdSdk* sdk) {
    installed = sdk;
}
