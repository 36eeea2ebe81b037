// The cash boxes' rules over the levels of the player's block of ten, read from
// the progress the cash data is handed (no game around it).
#include "platform/SettingsStore.h"
#include "services/PlayerProgress.h"
#include "services/WindfallData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
struct Progress : PlayerProgress {
    int unlockLevel = 1;
    bool oldCashUser = false;
    int getLanguageType() const override { return 0; }
    int CurrentLevel() const override { return unlockLevel; }
    int UnlockLevel() const override { return unlockLevel; }
    bool IsOldCashUser() const override { return oldCashUser; }
};

class CashLevelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = std::make_unique<SettingsStore>(folder / "settings.db");
        SettingsStore::SetShared(store.get());
        cash.playerProgress = &progress;
        cash.CashDic = {{4, 0.1f}, {5, 0.1f}, {8, 0.2f}, {14, 0.3f}, {18, 0.4f}};
    }
    void TearDown() override { SettingsStore::SetShared(nullptr); }

    testing_support::TempFolder folder;
    std::unique_ptr<SettingsStore> store;
    Progress progress;
    WindfallData cash;
};
} // namespace

TEST_F(CashLevelsTest, TheBoxesLookAheadInTheBlockOfTenAndSkipCollectedLevels) {
    struct Case {
        int unlockLevel;
        bool oldCashUser;
        std::vector<int> collected;
        bool available;      // a cash level up to the block's fourth level (fifth for an old user)
        bool availableEight; // a cash level up to the block's eighth level
        bool bothBoxes;      // the block's eighth level pays (never for an old user)
    } cases[] = {
        {1, false, {}, false, false, false},                // a block's first level looks back only
        {2, false, {}, true, true, true},                   // level 4 pays, and 8
        {2, false, {4}, false, true, true},                 // 4 collected: 5 is beyond the first box
        {2, true, {4}, true, true, false},                  // an old user's first box reaches 5
        {11, false, {}, true, true, true},                  // the block's first level looks back to 10
        {11, false, {4, 5, 8}, false, false, true},         // all collected
        {12, false, {4, 5, 8}, true, true, true},           // 14 pays
        {12, false, {4, 5, 8, 14}, false, true, true},      // 18 is beyond the first box
        {12, false, {4, 5, 8, 14, 18}, false, false, true}, // nothing left up to 18
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("unlock " + std::to_string(c.unlockLevel) + (c.oldCashUser ? ", old user" : "") + ", " +
                     std::to_string(c.collected.size()) + " collected");
        store->DeleteAll();
        for (const int level : c.collected) {
            store->SetInt(WindfallData::CashPrefix + std::to_string(level), 1);
        }
        progress.unlockLevel = c.unlockLevel;
        progress.oldCashUser = c.oldCashUser;
        EXPECT_EQ(cash.HasAvailableCashLevel(), c.available);
        EXPECT_EQ(cash.HasAvailableCashInEightLevel(), c.availableEight);
        EXPECT_EQ(cash.HasBothCashBox(), c.bothBoxes);
    }
}
