/*
 * Each call becomes one JSON object whose "kind" tells progression from design events and goes to
 * the shared event log, which adds the time.
 */
#include "sim/AnalyticsStandIn.h"

#include "sim/EventLog.h"

void AnalyticsStandIn::ProgressionEvent(AnalyticsProgressionStatus status, const std::string& level) {
    nlohmann::ordered_json event;
    event["kind"] = "progression";
    event["status"] = AnalyticsProgressionStatusName(status);
    event["level"] = level;
    EventLog::Shared().Append(std::move(event));
}

void AnalyticsStandIn::DesignEvent(const std::string& name, std::optional<float> value) {
    nlohmann::ordered_json event;
    event["kind"] = "design";
    event["name"] = name;
    // A given 0 is still written; only an absent value leaves the member out.
    if (value) {
        event["value"] = *value;
    }
    EventLog::Shared().Append(std::move(event));
}
