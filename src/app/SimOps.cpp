#include "app/SimOps.h"

#include "app/GameApp.h"
#include "platform/headless/SimDriver.h"
#include "sim/ServicesConfig.h"
#include "sim/EventLog.h"
#include "platform/SettingsStore.h"

using nlohmann::json;

void AddGameOps(SimDriver& driver, GameApp& app) {
    (void)app;
    // {"op":"services","set":{...}}: change how the stand-ins answer (saved to services.json).
    driver.AddOp("services", [](const json& request) {
        ServicesConfig& config = ServicesConfig::Shared();
        if (auto set = request.find("set"); set != request.end()) {
            std::string error;
            if (!config.Apply(*set, error)) {
                throw DriverError(error);
            }
            config.Save();
        }
        return json{{"services", config.ToJson()}};
    });

    // ---- Player data store and event log ----
    // "events": statistics uploads and analytics events since the last snapshot.
    driver.AddStateKey("events", [] {
        json events = json::array();
        for (auto& event : EventLog::Shared().TakeRecent()) {
            events.push_back(json::parse(event.dump()));
        }
        return events;
    });
    // {"op":"store"}: every key of the settings store with its value.
    driver.AddOp("store", [](const json&) {
        json entries = json::object();
        for (const auto& entry : SettingsStore::Shared().Snapshot()) {
            const std::string& key = entry.first;
            std::visit([&entries, &key](const auto& held) { entries[key] = held; }, entry.second);
        }
        return json{{"store", entries}};
    });
}
