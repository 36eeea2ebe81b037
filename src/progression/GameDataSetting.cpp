/*
 * Converts the tuning settings between their struct and their JSON form, and supplies the built-in
 * piggy tiers. FromJson starts from a default-made setting, overwrites it field by field through a
 * strict reader, then checks the limits that types alone cannot express. The readers gather
 * failures in one shared problem text, which becomes the caller's error. ToJson writes the same
 * field names, so its output can be read back as long as the limits hold.
 */
#include "progression/GameDataSetting.h"

#include "platform/JsonFields.h"

#include <limits>

using nlohmann::json;

namespace {

// The tuning file spells these two fields so; the members are spelt right.
constexpr const char* kBonusWordUnlockField = "BounsWordUnlock";
// FromJson requires these exact names and ToJson writes them, so correcting the spelling here
// would make existing assets fail to load.
constexpr const char* kBonusWordRewardField = "BounsWordReward";

// The daily-quest slots are one stored array; a bound keeps a bad asset from
// asking for millions of them.
constexpr int kMaxDailyQuests = 50;
} // namespace

// The values fill Piggy by position: price label, storage, icon, iOS id, Android id. Reordering
// the struct's text members would still compile but mix them up. Tier 0 has empty shop ids because
// it is not bought; tiers 1 to 4 use the same id on both platforms.
std::vector<Piggy> GameDataSetting::DefaultPiggyList() {
    const std::string id = "com.word.quillery.crossword.piggy";
    return {{"Free", 100, "Tier1", "", ""},
            {"$1.99", 600, "Tier1", id + "1", id + "1"},
            {"$2.99", 1200, "Tier2", id + "2", id + "2"},
            {"$4.99", 2500, "Tier2", id + "3", id + "3"},
            {"$9.99", 6000, "Tier3", id + "4", id + "4"}};
}

std::optional<GameDataSetting> GameDataSetting::FromJson(const json& document, std::string& error) {
    if (!document.is_object()) {
        error = "GameDataSetting must be a JSON object";
        return std::nullopt;
    }
    GameDataSetting setting;
    // A default-made setting already holds five tiers. If they stayed, a file with five would
    // yield ten, and a file with none would still pass the minimum check below.
    setting.piggyList.clear();
    std::string problem;
    // Absent fields count as failures here, so a default value cannot silently stand in for one
    // the asset forgot.
    JsonFields::Reader read(document, "", problem, JsonFields::Reader::Missing::kFails);
    read.Int("TipsPrice", setting.TipsPrice);
    read.Int("ResetPrice", setting.ResetPrice);
    read.Int("CancellationPrice", setting.CancellationPrice);
    read.Int("PropHintPrice", setting.PropHintPrice);
    read.Int("TipsOpenLevel", setting.TipsOpenLevel);
    read.Int("ResetOpenLevel", setting.ResetOpenLevel);
    read.IntList(kBonusWordUnlockField, setting.BonusWordUnlock);
    read.IntList(kBonusWordRewardField, setting.BonusWordReward);
    read.Int("ChapterUnlockReward", setting.ChapterUnlockReward);
    read.Int("WatchVideoReward", setting.WatchVideoReward);
    read.Int("AdStartLevel", setting.AdStartLevel);
    read.Int("VideoStartLevel", setting.VideoStartLevel);
    read.Int("AdLevelgap", setting.AdLevelgap);
    read.Int("DailyQuestNumber", setting.DailyQuestNumber);
    read.Int("InitialGold", setting.InitialGold);
    read.Int("LetterGoldA", setting.LetterGoldA);
    read.Int("LetterGoldB", setting.LetterGoldB);
    read.Int("LetterGoldFree", setting.LetterGoldFree);
    read.Int("QuestOpen", setting.QuestOpen);
    read.Int("UserType", setting.UserType);
    read.Int("SubsDailyCoin", setting.SubsDailyCoin);
    read.Int("SubsTotalTool", setting.SubsTotalTool);
    read.Int("DailyCashLimit", setting.DailyCashLimit);
    // The nested reader gets the prefix "strength." because its fields sit one level down, and an
    // error should tell them from top-level ones.
    if (const json* strength = read.Object("strength")) {
        JsonFields::Reader energy = read.Nested(*strength, "strength.");
        energy.Int("energy_fill_interval", setting.strength.energy_fill_interval);
        energy.Int("energy_initial", setting.strength.energy_initial);
        energy.Int("energy_capacity", setting.strength.energy_capacity);
        energy.Int("energy_upgrade", setting.strength.energy_upgrade);
        energy.Int("energy_watchAD", setting.strength.energy_watchAD);
    }
    read.Int("TotalLevel", setting.TotalLevel);
    if (const json* tiers = read.List("piggyList")) {
        for (std::size_t i = 0; i < tiers->size(); ++i) {
            const json& tier = (*tiers)[i];
            const std::string where = "piggyList[" + std::to_string(i) + "].";
            if (!tier.is_object()) {
                read.Fail(where + " must be an object");
                break;
            }
            Piggy piggy;
            JsonFields::Reader field = read.Nested(tier, where);
            field.Text("costDisplay", piggy.costDisplay);
            field.Int("storage", piggy.storage);
            field.Text("iconName", piggy.iconName);
            field.Text("shopID_iOS", piggy.shopID_iOS);
            field.Text("shopID_Android", piggy.shopID_Android);
            // The outer reader is asked, since a failure in the nested one counts for the whole
            // document. Stopping here keeps a half-read tier out of the list.
            if (!read.Ok()) {
                break;
            }
            setting.piggyList.push_back(std::move(piggy));
        }
    }
    // Both limits are inclusive: 0 and 50 pass, -1 and 51 fail. Testing Ok first keeps an earlier
    // problem from being replaced by this one, and avoids judging a value that was never read.
    if (read.Ok() && (setting.DailyQuestNumber < 0 || setting.DailyQuestNumber > kMaxDailyQuests)) {
        read.Fail("DailyQuestNumber must lie within 0.." + std::to_string(kMaxDailyQuests));
    }
    if (read.Ok() && setting.piggyList.size() < 5) {
        read.Fail("piggyList needs at least five tiers");
    }
    // The caller's `error` is written on failure alone; after a success it keeps whatever it held
    // before.
    if (!read.Ok()) {
        error = problem;
        return std::nullopt;
    }
    return setting;
}

// A new field has to be added both here and in FromJson: the strict reader rejects a document that
// lacks a field it asks for.
json GameDataSetting::ToJson() const {
    // Made an array explicitly, because a default-made json value is null and an empty piggyList
    // would then be saved as null instead of [].
    json tiers = json::array();
    for (const Piggy& piggy : piggyList) {
        tiers.push_back({{"costDisplay", piggy.costDisplay},
                         {"storage", piggy.storage},
                         {"iconName", piggy.iconName},
                         {"shopID_iOS", piggy.shopID_iOS},
                         {"shopID_Android", piggy.shopID_Android}});
    }
    // Each inner pair begins with a text, which is what makes the JSON library build an object
    // from these braces rather than an array of arrays.
    return {{"TipsPrice", TipsPrice},
            {"ResetPrice", ResetPrice},
            {"CancellationPrice", CancellationPrice},
            {"PropHintPrice", PropHintPrice},
            {"TipsOpenLevel", TipsOpenLevel},
            {"ResetOpenLevel", ResetOpenLevel},
            {kBonusWordUnlockField, BonusWordUnlock},
            {kBonusWordRewardField, BonusWordReward},
            {"ChapterUnlockReward", ChapterUnlockReward},
            {"WatchVideoReward", WatchVideoReward},
            {"AdStartLevel", AdStartLevel},
            {"VideoStartLevel", VideoStartLevel},
            {"AdLevelgap", AdLevelgap},
            {"DailyQuestNumber", DailyQuestNumber},
            {"InitialGold", InitialGold},
            {"LetterGoldA", LetterGoldA},
            {"LetterGoldB", LetterGoldB},
            {"LetterGoldFree", LetterGoldFree},
            {"QuestOpen", QuestOpen},
            {"UserType", UserType},
            {"SubsDailyCoin", SubsDailyCoin},
            {"SubsTotalTool", SubsTotalTool},
            {"DailyCashLimit", DailyCashLimit},
            {"strength",
             {{"energy_fill_interval", strength.energy_fill_interval},
              {"energy_initial", strength.energy_initial},
              {"energy_capacity", strength.energy_capacity},
              {"energy_upgrade", strength.energy_upgrade},
              {"energy_watchAD", strength.energy_watchAD}}},
            {"TotalLevel", TotalLevel},
            {"piggyList", tiers}};
}
