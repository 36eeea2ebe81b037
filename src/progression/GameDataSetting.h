#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

// The energy meter's tuning.
struct Strength {
    int energy_fill_interval = 30; // minutes per refilled unit
    int energy_initial = 12;
    int energy_capacity = 8;
    int energy_upgrade = 4; // capacity added by one purchase
    int energy_watchAD = 2; // energy added by one refill for a video

    // Start-up tunes the first three per A/B group.
    void UpdateStrength(int interval, int initial, int capacity) {
        energy_fill_interval = interval;
        energy_initial = initial;
        energy_capacity = capacity;
    }
};

// One piggy-bank tier; tier 0 is the free piggy.
struct Piggy {
    std::string costDisplay;
    int storage = 0;
    std::string iconName; // "Tier1", "Tier2" or "Tier3"
    std::string shopID_iOS;
    std::string shopID_Android;
};

// The edition's tuning asset: prices, rewards, thresholds and limits. Stored
// as the JSON object `<Edition>/GameDataSetting.json` with one member per field.
// A default-made one holds the English edition's values, so a game without its
// asset still plays.
struct GameDataSetting {
    int TipsPrice = 60;
    int ResetPrice = 40;
    int CancellationPrice = 0;
    int PropHintPrice = 80;
    int TipsOpenLevel = 3;
    int ResetOpenLevel = 11;
    std::vector<int> BonusWordUnlock{5, 8, 10, 12, 15};
    std::vector<int> BonusWordReward{20, 25, 30, 35, 40};
    int ChapterUnlockReward = 50;
    int WatchVideoReward = 150;
    int AdStartLevel = 11;
    int VideoStartLevel = 21;
    int AdLevelgap = 2;
    int DailyQuestNumber = 3;
    int InitialGold = 200;
    int LetterGoldA = 5;
    int LetterGoldB = 3;
    int LetterGoldFree = 10;
    int QuestOpen = 6;
    int UserType = 1;
    int SubsDailyCoin = 100;
    int SubsTotalTool = 5;
    int DailyCashLimit = 3;
    Strength strength;
    int TotalLevel = 300;
    std::vector<Piggy> piggyList = DefaultPiggyList();

    // Five tiers: the free piggy and four to buy.
    static std::vector<Piggy> DefaultPiggyList();

    // Reads the asset's JSON form. Every field must be present with its type,
    // `DailyQuestNumber` within 0..50 and `piggyList` at least five tiers;
    // otherwise nothing, and `error` names the first field that is wrong.
    static std::optional<GameDataSetting> FromJson(const nlohmann::json& document, std::string& error);
    nlohmann::json ToJson() const;
};
