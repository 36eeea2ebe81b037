#pragma once

#include <optional>
#include <string>

// The analytics SDK as the game sees it: progression events (a level started,
// completed or failed, the level given as text) and design events (a name and
// an optional value). Fire-and-forget. Until a back end installs one, events
// go nowhere.
enum class AnalyticsProgressionStatus { Start, Complete, Fail };

const char* AnalyticsProgressionStatusName(AnalyticsProgressionStatus status);

class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;

    virtual void Initialize() {}
    virtual void ProgressionEvent(AnalyticsProgressionStatus status, const std::string& level) = 0;
    virtual void DesignEvent(const std::string& name, std::optional<float> value) = 0;

    // The SDK the game reports to; a silent one when none was installed.
    static AnalyticsSdk& Shared();
    static void SetShared(AnalyticsSdk* sdk);

    // Shorthands for the calls every Part makes.
    static void Progression(AnalyticsProgressionStatus status, const std::string& level) {
        Shared().ProgressionEvent(status, level);
    }
    static void Design(const std::string& name) { Shared().DesignEvent(name, std::nullopt); }
    static void Design(const std::string& name, float value) { Shared().DesignEvent(name, value); }
};
