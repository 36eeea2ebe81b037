#include "PlayerDataFixture.h"

#include "board/SaveCurrentLevelData.h"
#include "platform/Files.h"
#include "progression/IntArrayValue.h"
#include "store/GameIAPManager.h"

#include <variant>

namespace {
// Gives -999 both for a missing key and for a value of another type, so either one fails a
// comparison. -1 would not do as the marker, since piggyCoinLevel really stores it.
int IntAt(const std::map<std::string, SettingsStore::Value>& entries, const std::string& key) {
    auto found = entries.find(key);
    return found != entries.end() && std::holds_alternative<int>(found->second) ? std::get<int>(found->second) : -999;
}

// The marker differs from an empty string, which is a legal stored value. A test can also expect
// "<absent>" itself to state that a key must not be there.
std::string TextAt(const std::map<std::string, SettingsStore::Value>& entries, const std::string& key) {
    auto found = entries.find(key);
    return found != entries.end() && std::holds_alternative<std::string>(found->second)
               ? std::get<std::string>(found->second)
               : "<absent>";
}

// The content does not matter, as the tests only ask whether the files survive a start.
void WriteSaves() {
    Files::WriteAtomically(SaveCurrentLevelData::UnlockSaveFile(), "{}");
    Files::WriteAtomically(SaveCurrentLevelData::PreGameSaveFile(), "{}");
}

// True if either file is left. Expecting false therefore demands that both are gone, while
// expecting true shows only that at least one remains.
bool SavesExist() {
    return std::filesystem::exists(SaveCurrentLevelData::UnlockSaveFile()) ||
           std::filesystem::exists(SaveCurrentLevelData::PreGameSaveFile());
}

// A store as an earlier version left it that already had every marker key.
void WriteStoreWithEveryMarker(SettingsStore& store) {
    // This flag keeps the start from being a first one, and the version below differs from the
    // device's, so the start is handled as an upgrade.
    store.SetString("FirstLogFlag", "True");
    store.SetString("version", "0.9.0");
    store.SetString("isOldUserKey", "0");
    store.SetInt("unlockLevel", 42);
    store.SetInt("money", 1234);
    store.SetInt("score", 0);
    // Not 0, so that the upgrade's reset of this value can be seen.
    store.SetInt("unlockScore", 55);
    store.SetString("oneTimeOffer", "1|0|0|0|0");
    store.SetInt("subsDailyReward", 0);
    store.SetInt("piggyCoinLevel", 2);
    store.SetInt("propHintToolCountL", 1);
    store.SetInt("subsWeek_iOS", 0);
    store.SetInt("piggyDelayShowFlag", 1);
    store.SetInt("cashDailyCount", 2);
    store.SetInt("cashOldUser", 0);
    store.SetString("windfallUser", "1");
}
} // namespace

TEST_F(PlayerDataTest, FreshInstallWritesTheFirstStartDefaults) {
    // The clock is set before Start, because the start stores the current day: 31 days of January
    // and 5 of February make day 36, stored as 2024036.
    game.clock->SetDeviceUtcMillis(1707134400000); // 5 February 2024, noon UTC
    GameClock::Anchor();
    // Saved games left over from before must not survive a first start, so there have to be some
    // to delete.
    WriteSaves();
    Start();
    const auto entries = Entries();

    EXPECT_EQ(IntAt(entries, "unlockLevel"), 1);
    // Compared with the loaded tuning data first and with the plain number next, so a failure
    // tells a wrong store from a wrong asset.
    EXPECT_EQ(IntAt(entries, "money"), data->GameSettingData.InitialGold);
    EXPECT_EQ(data->GameSettingData.InitialGold, 200); // the English tuning asset was read
    for (const char* tool : {"tipsToolCount", "resetToolCount", "clueToolCount"}) {
        EXPECT_EQ(IntAt(entries, tool), 2) << tool;
    }
    EXPECT_EQ(IntAt(entries, "videoWatchDaily"), 5);
    // A fixed starting value that does not follow the clock, unlike curDay below it.
    EXPECT_EQ(IntAt(entries, "preDay"), 2018200);
    EXPECT_EQ(IntAt(entries, "curDay"), 2024036);
    EXPECT_EQ(TextAt(entries, "FirstLogFlag"), "True");
    EXPECT_EQ(TextAt(entries, "isOldUserKey"), "0");
    EXPECT_EQ(TextAt(entries, "version"), Device::AppVersion());
    EXPECT_EQ(IntAt(entries, "dailyGiftClaim"), 0);
    EXPECT_EQ(TextAt(entries, "dailyQuestPercent"), "0|0|0");
    EXPECT_EQ(TextAt(entries, "oneTimeOffer"), "0|0|0|0|0");
    EXPECT_EQ(IntAt(entries, "piggyCoinLevel"), -1);
    EXPECT_EQ(IntAt(entries, "propHintToolCountD"), 5);
    EXPECT_EQ(IntAt(entries, "cashOldUser"), 0);
    EXPECT_EQ(IntAt(entries, "userType"), 1);
    EXPECT_FALSE(SavesExist());
    // The cash-reward decision waits for the buy SDK.
    EXPECT_EQ(entries.count("windfallUser"), 0u);
    EXPECT_TRUE(DesignEvents().empty());
}

TEST_F(PlayerDataTest, EditionsDifferInThePiggyStartOnAFreshInstall) {
    struct Case {
        int languageType;
        int nextPiggyLevel;
        bool delayFlag;
        const char* windfallUser;
    };
    // Editions 1 and 4 start the piggy at level 50 and set the delay flag; the others start at 6
    // without it. Only edition 4 has the cash-reward answer stored at once, as "0"; elsewhere it
    // is still undecided.
    for (const Case& c : {Case{0, 6, false, "<absent>"}, Case{1, 50, true, "<absent>"}, Case{2, 6, false, "<absent>"},
                          Case{3, 6, false, "<absent>"}, Case{4, 50, true, "0"}}) {
        SCOPED_TRACE(c.languageType);
        // The store object is the same in every round, and emptying it makes each start a fresh
        // install.
        store->DeleteAll();
        Start(c.languageType);
        const auto entries = Entries();
        EXPECT_EQ(IntAt(entries, "nextPiggyLevel"), c.nextPiggyLevel);
        // Checks both ways: the key must exist where the flag is expected and must be missing
        // where it is not.
        EXPECT_EQ(entries.count("piggyDelayShowFlag") == 1, c.delayFlag);
        if (c.delayFlag) {
            EXPECT_EQ(IntAt(entries, "piggyDelayShowFlag"), 1);
        }
        EXPECT_EQ(TextAt(entries, "windfallUser"), c.windfallUser);
        data->GetNode().Destroy();
        game.Frames(1);
    }
}

TEST_F(PlayerDataTest, SameVersionStartOnlyRewritesTheEveryStartValues) {
    Start();
    // These two get values that differ from what a start writes, so the rewrite to 0 and 1 shows.
    // The unlockScore of 9 and the saved games are there to prove that an upgrade did not run.
    store->SetInt("rankIndes", 3);
    store->SetInt("userType", 0);
    store->SetInt("unlockScore", 9);
    WriteSaves();
    auto before = Entries();
    data->GetNode().Destroy();
    game.Frames(1);

    Start();
    auto after = Entries();
    EXPECT_EQ(IntAt(after, "rankIndes"), 0);
    EXPECT_EQ(IntAt(after, "userType"), 1);
    EXPECT_EQ(IntAt(after, "NowLevel"), 1);
    for (const char* key : {"rankIndes", "userType", "NowLevel"}) {
        before.erase(key);
        after.erase(key);
    }
    // With the three rewritten keys taken out of both copies, equality means that no other entry
    // was added, removed or changed.
    EXPECT_EQ(before, after);
    EXPECT_TRUE(SavesExist());
}

TEST_F(PlayerDataTest, UpgradeFromAStoreWithEveryMarkerOnlyMarksTheOldUser) {
    // Each migration finds its marker key already present and so has nothing to write.
    WriteStoreWithEveryMarker(*store);
    WriteSaves();
    auto before = Entries();
    Start();
    auto after = Entries();

    EXPECT_EQ(TextAt(after, "isOldUserKey"), "-1");
    EXPECT_EQ(IntAt(after, "unlockScore"), 0);
    EXPECT_EQ(TextAt(after, "version"), Device::AppVersion());
    EXPECT_FALSE(SavesExist());
    // Besides those, only the every-start values and the map's level were written.
    for (const char* key : {"isOldUserKey", "unlockScore", "version", "rankIndes", "userType", "NowLevel"}) {
        before.erase(key);
        after.erase(key);
    }
    // Covers the player's own values too: level 42 and money 1234 have to come through the upgrade
    // untouched.
    EXPECT_EQ(before, after);
}

TEST_F(PlayerDataTest, UpgradeFromAStoreWithNoMarkerRunsEveryMigrationInOrder) {
    store->SetString("FirstLogFlag", "True");
    store->SetInt("unlockLevel", 20);
    store->SetInt("removeAds", 1);
    store->SetInt("oneTimeOffer1", 1);
    store->SetInt("oneTimeOffer2", 1);
    store->SetInt("bonusWordUnlockLevel", 3);
    store->SetInt("preDay", 2024100);
    store->SetInt("curDay", 2024100);
    GameManager::Instance().languageType = 0;
    // Start is not used here, because the quest list has to be filled between PreSetupData and
    // InitialGameData.
    Node* node = Node::Create("GameData");
    data = node->AddComponent<CurrentGameData>();
    data->PreSetupData();
    data->QuestSettingData.LifeQuestList.assign(12, nlohmann::json::object());
    data->InitialGameData();
    const auto entries = Entries();

    EXPECT_EQ(TextAt(entries, "isOldUserKey"), "-1");
    EXPECT_EQ(IntAt(entries, "dailyGiftClaim"), 1);
    // The first two of the twelve elements are 19, one less than the unlocked level of 20; the
    // rest start at 0.
    EXPECT_EQ(TextAt(entries, "questPercent"), "19|19|0|0|0|0|0|0|0|0|0|0");
    EXPECT_EQ(TextAt(entries, "questLevel"), "0|0|0|0|0|0|0|0|0|0|0|0");
    // The first two elements match the old single keys oneTimeOffer1 and oneTimeOffer2, now
    // gathered into one array.
    EXPECT_EQ(TextAt(entries, "oneTimeOffer"), "1|1|0|0|1");
    EXPECT_EQ(TextAt(entries, "oneTimeOffertimes"), "0|0|0|0|0");
    EXPECT_EQ(IntAt(entries, "bonusWordUnlockCount"), 3);
    EXPECT_EQ(IntAt(entries, "subsViewCount"), 0);
    // Three above the unlocked level of 20, where a fresh install of this edition gets 6.
    EXPECT_EQ(IntAt(entries, "nextPiggyLevel"), 23);
    EXPECT_EQ(IntAt(entries, "propHintToolCountL"), 2);
    EXPECT_EQ(IntAt(entries, "subsMonth_iOS"), 0);
    EXPECT_EQ(entries.count("piggyDelayShowFlag"), 0u);
    EXPECT_EQ(IntAt(entries, "cashDailyCount"), 0);
    // 1 for a player who comes from an older store; a fresh install writes 0.
    EXPECT_EQ(IntAt(entries, "cashOldUser"), 1);
    EXPECT_EQ(IntAt(entries, "unlockLevel"), 20);
}

TEST_F(PlayerDataTest, ShortLifeQuestListIsLoggedAndSetsOnlyItsElements) {
    // Created before the start, so that it catches the message logged during it.
    testing_support::LogCapture log;
    Node* node = Node::Create("GameData");
    data = node->AddComponent<CurrentGameData>();
    data->PreSetupData();
    data->QuestSettingData.LifeQuestList.assign(1, nlohmann::json::object());
    data->InitialGameData();

    // One quest gives an array of one element. The start neither pads it to twelve nor gives up.
    EXPECT_EQ(store->GetString("questPercent"), "0");
    EXPECT_EQ(store->GetString("questLevel"), "0");
    EXPECT_TRUE(log.Contains("fewer than 12"));
}

TEST_F(PlayerDataTest, UnlockLevelOnlyRisesAndFlushesAtOnce) {
    Start();
    data->SetUnlockLevel(5);
    // Taking the events empties the log, so that each round of the loop sees only its own.
    DesignEvents();
    // The level already reached is refused as well as lower ones, and each refusal reports exactly
    // one event.
    for (int rejected : {5, 3, -1}) {
        data->SetUnlockLevel(rejected);
        EXPECT_EQ(data->UnlockLevel(), 5) << rejected;
        EXPECT_EQ(DesignEvents(), std::vector<std::string>{"UnlockLevel Abnormal"}) << rejected;
    }
    data->SetMoney(777); // not flushed: a crash now would lose it
    data->SetUnlockLevel(6);
    EXPECT_TRUE(DesignEvents().empty());
    // A second store on the same file sees only what has reached the disk. Finding the money there
    // shows that raising the level also flushed the earlier unflushed change.
    SettingsStore reopened(folder / "settings.db");
    EXPECT_EQ(reopened.GetInt("unlockLevel"), 6);
    EXPECT_EQ(reopened.GetInt("money"), 777);
}

TEST_F(PlayerDataTest, AccessorsWithRules) {
    Start();
    data->SetRemoveAds(0);
    EXPECT_EQ(data->RemoveAds(), 0);
    makerSdk.validSubscriptions.insert(GameIAPManager::IAPID::SubsIDYear());
    // A valid subscription turns the answer into 2 when it is read. The stored value stays 0, as
    // checked below, so the answer can change back without a write.
    EXPECT_EQ(data->RemoveAds(), 2);
    EXPECT_EQ(GameManager::Instance().RemoveADStatus(), 2);
    EXPECT_EQ(store->GetInt("removeAds"), 0);

    data->SetPiggyCoinLevel(4);
    data->SetPiggyCoinLevel(5);
    // The first value set after a fresh start stays: 4 replaces the initial -1, but 5 does not
    // replace 4.
    EXPECT_EQ(data->PiggyCoinLevel(), 4);

    store->SetInt("cashOldUser", 2);
    // Only a stored 1 counts as true, so 2 reads as false.
    EXPECT_FALSE(data->CashOldUser());
    data->SetCashOldUser(true);
    EXPECT_EQ(store->GetInt("cashOldUser"), 1);
    EXPECT_TRUE(data->CashOldUser());

    testing_support::LogCapture log;
    data->SetWindfallUser("1");
    EXPECT_TRUE(CurrentGameData::IsWindfallUser());
    EXPECT_TRUE(log.Contains("WindfallUser setup"));
    data->WindfallUserSwitch();
    EXPECT_EQ(data->WindfallUser(), "0");
}

TEST_F(PlayerDataTest, IntArrayEdgeCases) {
    Start();
    EXPECT_TRUE(data->getLifeQuestLevel().empty()); // never written: the quest list is empty
    data->setDailyQuestIndex({4, 0, 7});
    EXPECT_EQ(store->GetString("dailyQuestIndex"), "4|0|7");
    // An empty array is not written, so the earlier 4|0|7 stays.
    data->setDailyQuestIndex({});
    EXPECT_EQ(data->getDailyQuestIndex(), (std::vector<int>{4, 0, 7}));

    data->setOneTimeOfferTimes(2, 9);
    EXPECT_EQ(data->getOneTimeOfferTimes(), (std::vector<int>{0, 0, 9, 0, 0}));
    store->DeleteKey("oneTimeOffer");
    data->setOneTimeOffer(2, 1); // a missing array grows to hold the element
    // Grows only as far as index 2 needs, to three elements and not the usual five. The negative
    // index below changes nothing.
    EXPECT_EQ(store->GetString("oneTimeOffer"), "0|0|1");
    data->setOneTimeOffer(-1, 1);
    EXPECT_EQ(store->GetString("oneTimeOffer"), "0|0|1");

    testing_support::LogCapture log;
    store->SetString("questLevel", "3|x|-2|99999999999");
    // "x" is no number and 99999999999 does not fit an int. Both become 0 in place, so the
    // elements after them keep their index, and the log names the key.
    EXPECT_EQ(data->getLifeQuestLevel(), (std::vector<int>{3, 0, -2, 0}));
    EXPECT_TRUE(log.Contains("questLevel"));
}

TEST(IntArrayValue, ParsesAndFormatsTheBarForm) {
    struct Case {
        const char* text;
        std::vector<int> values;
        bool clean;
    };
    // Empty text is a clean empty array, but an empty part between or after bars is an error and
    // reads as 0, so "1|" has two elements. A leading space or plus sign is refused, and
    // 2147483648 is one more than an int holds.
    for (const Case& c :
         {Case{"", {}, true}, Case{"0|3|0", {0, 3, 0}, true}, Case{"-5", {-5}, true}, Case{"1||2", {1, 0, 2}, false},
          Case{"1|", {1, 0}, false}, Case{" 1", {0}, false}, Case{"+1", {0}, false}, Case{"2147483648", {0}, false}}) {
        SCOPED_TRACE(c.text);
        auto parsed = IntArrayValue::Parse(c.text);
        EXPECT_EQ(parsed.values, c.values);
        EXPECT_EQ(parsed.error.empty(), c.clean);
        // Only clean text can come back unchanged: "+1" reads as 0 and would be written as "0".
        if (c.clean) {
            EXPECT_EQ(IntArrayValue::Format(parsed.values), c.text);
        }
    }
}

TEST(DayNumber, YearDigitsThenThreeDigitDay) {
    struct Case {
        const char* date;
        int dayNumber;
    };
    // The number is the year times 1000 plus the day of the year: 8 April 2024 is 31 + 29 + 31 + 8
    // = 99, so 2024099, and midnight turns it into 2024100. Numbers jump at New Year, from 2023365
    // to 2024001, so their difference is not a count of days.
    for (const Case& c : {Case{"2024-01-01T00:00:00", 2024001}, Case{"2024-04-08T23:59:59", 2024099},
                          Case{"2024-04-09T00:00:00", 2024100}, Case{"2024-02-05T12:00:00", 2024036},
                          Case{"2023-12-31T23:59:59", 2023365}, Case{"2024-12-31T10:00:00", 2024366}}) {
        auto date = LocalDateTime::ParseIso(c.date);
        ASSERT_TRUE(date) << c.date;
        EXPECT_EQ(CurrentGameData::DayNumber(*date), c.dayNumber) << c.date;
    }
}

TEST_F(PlayerDataTest, CashRewardEligibilityIsDecidedTwentySecondsAfterStart) {
    struct Case {
        int languageType;
        std::string channel;
        int userType;
        const char* decided;
    };
    // The first case is the only one decided "1". The second changes just the channel and the last
    // just the user type, so each of them alone is enough to turn the answer to "0".
    for (const Case& c : {Case{0, "organic", 1, "1"}, Case{0, "appia_int", 1, "0"}, Case{2, "", 0, "0"},
                          Case{3, "organic", -1, "0"}, Case{0, "organic", 8, "0"}}) {
        SCOPED_TRACE(c.channel + " " + std::to_string(c.userType));
        store->DeleteAll();
        makerSdk.channel = c.channel;
        makerSdk.userType = c.userType;
        Start(c.languageType);
        // 19.9 and then 0.2 seconds fall on either side of the twentieth second, so a decision
        // that comes early or late is caught.
        game.Seconds(19.9);
        EXPECT_FALSE(store->HasKey("windfallUser"));
        game.Seconds(0.2);
        EXPECT_EQ(store->GetString("windfallUser"), c.decided);
        data->GetNode().Destroy();
        game.Frames(1);
    }
}

TEST_F(PlayerDataTest, DebugOperations) {
    Start();
    data->SetUnlockLevel(30);
    data->SetMoney(5);
    GameManager::Instance().currentLevel = 12;
    data->ReloadGame();
    EXPECT_EQ(data->UnlockLevel(), 1);
    EXPECT_EQ(data->Money(), 200);
    EXPECT_FALSE(store->HasKey("FirstLogFlag")); // the next start is a first start again
    EXPECT_EQ(GameManager::Instance().currentLevel, 1);
    // Going from level 30 back to 1 reports nothing, whereas SetUnlockLevel would refuse the lower
    // level and log an event.
    EXPECT_TRUE(DesignEvents().empty());

    GameManager& manager = GameManager::Instance();
    EXPECT_FALSE(manager.IsUserA());
    std::vector<std::string> groups;
    // Four switches for three groups, to see the last one wrap round to the first.
    for (int i = 0; i < 4; ++i) {
        data->ABUserSwitch();
        groups.push_back(manager.GetABString());
    }
    EXPECT_EQ(groups, (std::vector<std::string>{"200514a", "200514b", "200514c", "200514a"}));
    EXPECT_TRUE(manager.IsUserA());
    EXPECT_FALSE(manager.IsUserB());
}

TEST_F(PlayerDataTest, CashRewardsCountPerDayAndMarkTheLevel) {
    Start();
    GameManager::Instance().currentLevel = 17;
    const int limit = data->GameSettingData.DailyCashLimit;
    // With a limit of 0 the loop below would not run and its checks would prove nothing.
    ASSERT_GT(limit, 0);
    for (int i = 0; i < limit; ++i) {
        EXPECT_TRUE(data->CashDailyCountAvailable());
        data->WindfallCashedSuccess();
    }
    EXPECT_FALSE(data->CashDailyCountAvailable());
    // The key is built from the current level, 17, which therefore has to be set before the
    // rewards are cashed.
    EXPECT_EQ(store->GetInt("Cashed_17"), 1);
}

TEST_F(PlayerDataTest, ScreenShapeFlags) {
    struct Case {
        const char* model;
        int width;
        int height;
        int languageType;
        bool iphoneX;
        bool ipadShape;
        bool banner;
    };
    // The Pixel cases differ only in edition, and only edition 4 loses the banner there. The iPad
    // case has the same edition with a banner, so the edition alone does not decide it.
    for (const Case& c :
         {Case{"iPhone11,2", 1125, 2436, 2, true, false, false}, Case{"iPhone11,3", 1080, 1920, 3, false, false, true},
          Case{"iPad7,5", 1536, 2048, 4, false, true, true}, Case{"Pixel 7", 1080, 2400, 0, false, false, true},
          Case{"Pixel 7", 1080, 2400, 1, false, false, true}, Case{"Pixel 7", 1080, 2400, 4, false, false, false}}) {
        SCOPED_TRACE(std::string(c.model) + " " + std::to_string(c.languageType));
        Device::SetModel(c.model);
        Device::SetScreenSize(c.width, c.height);
        GameManager::Instance().languageType = c.languageType;
        CurrentGameData screen;
        // Runs after the model, size and edition are set, as the flags are worked out from them.
        // The object needs no node and no InitialGameData for this.
        screen.PreSetupData();
        EXPECT_EQ(CurrentGameData::IsIphoneXDevice(), c.iphoneX);
        EXPECT_EQ(CurrentGameData::IsIpadResolutionDevice(), c.ipadShape);
        EXPECT_EQ(GameManager::Instance().isScreenSupportBanner(), c.banner);
    }
    // The device settings belong to the whole process, so they are put back for the tests that
    // follow.
    Device::SetModel("Desktop");
    Device::SetScreenSize(1080, 1920);
}
