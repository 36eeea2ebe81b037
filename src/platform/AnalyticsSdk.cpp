/*
 * Hands out the installed analytics SDK or, while the pointer is null, one that drops its events,
 * so callers need no check. The pointer is not owned here.
 */
#include "platform/AnalyticsSdk.h"

namespace {
class SilentAnalytics final : public AnalyticsSdk {
public:
    void ProgressionEvent(AnalyticsProgressionStatus, const std::string&) override {}
    void DesignEvent(const std::string&, std::optional<float>) override {}
};

AnalyticsSdk* installed = nullptr;
} // namespace

const char* AnalyticsProgressionStatusName(AnalyticsProgressionStatus status) {
    switch (status) {
    case AnalyticsProgressionStatus::Start:
        return "start";
    case AnalyticsProgressionStatus::Complete:
        return "complete";
    case AnalyticsProgressionStatus::Fail:
        return "fail";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "unknown";
}

AnalyticsSdk& AnalyticsSdk::Shared() {
    static SilentAnalytics silent;
    return installed != nullptr ? *installed : silent;
}

void AnalyticsSdk::SetShared(AnalyticsSdk* sdk) {
    installed = sdk;
}
