// Driver ops of the player data store and the event log.
#include "app/SimOps.h"

#include "features/BonusWordPanel.h"
#include "features/UIPanelCtrl.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/SettingsStore.h"
#include "platform/headless/SimDriver.h"
#include "progression/CurrentGameData.h"
#include "sim/EventLog.h"

#include <variant>

using nlohmann::json;

void AddPlayerDataOps(SimDriver& driver) {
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
    // {"op":"collect-bonus"}: the bonus-word panel's collect button; "paid" tells whether the meter was full.
    driver.AddOp("collect-bonus", [](const json&) {
        auto* data = Loop::Current().FindObjectOfType<CurrentGameData>();
        if (data == nullptr) {
            throw DriverError("no player data in the scene");
        }
        const int collected = data->BonusWordUnlockCount();
        // Through the level screen's shell when there is one, as its collect button does.
        auto* shell = Loop::Current().FindObjectOfType<UIPanelCtrl>();
        if (shell != nullptr && shell->BonusWordPanelScr != nullptr) {
            shell->CollectBonusWord();
        } else {
            auto* panel = Loop::Current().FindObjectOfType<BonusWordPanel>();
            if (panel == nullptr) {
                panel = Node::Create("BonusWordPanel")->AddComponent<BonusWordPanel>();
                panel->currentGameDataScri = data;
            }
            panel->Collect();
        }
        const bool paid = data->BonusWordUnlockCount() != collected;
        return json{{"paid", paid}, {"money", data->Money()}, {"bonusCount", data->BonusCount()}};
    });
}
