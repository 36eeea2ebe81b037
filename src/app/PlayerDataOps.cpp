// Driver ops of the player data store and the event log.
#include "app/SimOps.h"

#include "features/BonusWordPanel.h"
#include "features/Sound.h"
#include "features/UIPanelCtrl.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/SettingsStore.h"
#include "platform/headless/SimDriver.h"
#include "progression/CurrentGameData.h"
#include "sim/EventLog.h"

#include <cstdint>
#include <variant>

using nlohmann::json;

namespace {
void WriteStoreEntries(const json& entries) {
    if (!entries.is_object()) {
        throw DriverError("\"set\" must be an object of keys and values");
    }
    for (const auto& [key, value] : entries.items()) {
        const bool fits = value.is_null() || value.is_string() || value.is_number_float() ||
                          (value.is_number_integer() && value.get<std::int64_t>() >= INT32_MIN &&
                           value.get<std::int64_t>() <= INT32_MAX);
        if (!fits) {
            throw DriverError("\"" + key + "\" must be a 32-bit whole number, a number, a text or null");
        }
    }
    SettingsStore& store = SettingsStore::Shared();
    for (const auto& [key, value] : entries.items()) {
        if (value.is_null()) {
            store.DeleteKey(key);
        } else if (value.is_string()) {
            store.SetString(key, value.get<std::string>());
        } else if (value.is_number_integer()) {
            store.SetInt(key, value.get<int>());
        } else {
            store.SetFloat(key, value.get<float>());
        }
    }
    store.Flush();
    if (auto* shell = Loop::Current().FindObjectOfType<UIPanelCtrl>()) {
        shell->UpdateUI();
    }
}
} // namespace

void AddPlayerDataOps(SimDriver& driver) {
    // "events": statistics uploads and analytics events since the last snapshot.
    driver.AddStateKey("events", [] {
        json events = json::array();
        for (auto& event : EventLog::Shared().TakeRecent()) {
            events.push_back(json::parse(event.dump()));
        }
        return events;
    });
    // {"op":"store"}: every key of the settings store with its value. With "set":
    // {key: value, ...} it first writes those (a whole number as an int, another
    // number as a float, a text as a text, null deletes the key), commits them
    // and refreshes the level screen's shell.
    driver.AddOp("store", [](const json& request) {
        if (auto set = request.find("set"); set != request.end()) {
            WriteStoreEntries(*set);
        }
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
        if (shell != nullptr && shell->bonusWordPanel != nullptr) {
            shell->CollectBonusWord();
        } else {
            auto* panel = Loop::Current().FindObjectOfType<BonusWordPanel>();
            if (panel == nullptr) {
                panel = Node::Create("BonusWordPanel")->AddComponent<BonusWordPanel>();
                panel->playerData = data;
                // The app's sound player lives with the player data.
                panel->sound = data->GetNode().GetComponent<Sound>();
            }
            panel->Collect();
        }
        const bool paid = data->BonusWordUnlockCount() != collected;
        return json{{"paid", paid}, {"money", data->Money()}, {"bonusCount", data->BonusCount()}};
    });
}
