#pragma once

#include "platform/AnalyticsSdk.h"

// The analytics SDK on a machine without it: every event goes to the event log.
//   {"kind":"progression","status":"complete","level":"12",...}
//   {"kind":"design","name":"UnlockLevel Abnormal",...} (with "value" when given)
class AnalyticsStandIn final : public AnalyticsSdk {
public:
    void ProgressionEvent(AnalyticsProgressionStatus status, const std::string& level) override;
    void DesignEvent(const std::string& name, std::optional<float> value) override;
};
