#pragma once

#include "platform/AnalyticsSdk.h"
#include "platform/Device.h"
#include "platform/MakerNativeSdk.h"
#include "platform/Node.h"
#include "platform/SettingsStore.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"
#include "services/CompanySDKCode.h"
#include "sim/AnalyticsStandIn.h"
#include "sim/EventLog.h"
#include "sim/MakerSdkStandIn.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

// A game with an empty settings store in a fresh private folder, the local
// stand-ins of the maker SDK and the analytics SDK, and the player data store
// on its own object (not yet started).
class PlayerDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = std::make_unique<SettingsStore>(folder / "settings.db");
        SettingsStore::SetShared(store.get());
        MakerNativeSdk::SetShared(&makerSdk);
        AnalyticsSdk::SetShared(&analytics);
        EventLog::Shared().Clear();
        CompanySDKCode::Reset();
    }

    void TearDown() override {
        MakerNativeSdk::SetShared(nullptr);
        AnalyticsSdk::SetShared(nullptr);
        SettingsStore::SetShared(nullptr);
        Device::SetAppVersion("1.0.0");
    }

    // Creates the store's object and runs the app's start-up of it.
    CurrentGameData& Start(int languageType = 0) {
        GameManager::Instance().languageType = languageType;
        CompanySDKCode::Reset();
        Node* node = Node::Create("GameData");
        data = node->AddComponent<CurrentGameData>();
        data->PreSetupData();
        data->InitialGameData();
        return *data;
    }

    // Every entry of the store, for comparing before and after.
    std::map<std::string, SettingsStore::Value> Entries() const { return store->Snapshot(); }

    std::vector<std::string> DesignEvents() {
        std::vector<std::string> names;
        for (const auto& event : EventLog::Shared().TakeRecent()) {
            if (event.value("kind", "") == "design") {
                names.push_back(event.value("name", ""));
            }
        }
        return names;
    }

    testing_support::TempFolder folder;
    testing_support::VirtualGame game;
    std::unique_ptr<SettingsStore> store;
    MakerSdkStandIn makerSdk;
    AnalyticsStandIn analytics;
    CurrentGameData* data = nullptr;
};
