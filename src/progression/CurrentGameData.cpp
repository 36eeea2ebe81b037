/*
 * Keeps the player's progress and purchases as typed values over the shared settings store.
 * Setters go through WriteInt or WriteText, which change the store and then flush at once if the
 * key is on the owned list or starts with the cash prefix; other keys wait for a later flush.
 * Integer arrays are stored as text and rewritten whole for each element changed. Values that must
 * agree with each other are written inside one batch, so that they reach the disk together.
 */
#include "progression/CurrentGameData.h"

#include "board/WordData.h"
#include "platform/AnalyticsSdk.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "progression/GameManager.h"
#include "progression/IntArrayValue.h"
#include "store/GameRemoteConfig.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {
// Element indices of the (key, value) array writes; anything beyond is a caller's fault.
constexpr int kMaxArrayElement = 1024;

// What the player bought, earned or unlocked: a kill must never lose it, so
// each change is committed at once (inside a batch, when the batch ends).
constexpr std::array<std::string_view, 26> kOwnedKeys = {"unlockLevel",
                                                         "money",
                                                         "bonusCount",
                                                         "bonusWordUnlockLevel",
                                                         "bonusWordUnlockCount",
                                                         "tipsToolCount",
                                                         "resetToolCount",
                                                         "clueToolCount",
                                                         "clueToolBuy",
                                                         "propHintToolCountD",
                                                         "propHintToolCountL",
                                                         "videoWatchDaily",
                                                         "removeAds",
                                                         "firstBuy",
                                                         "oneTimeOffer",
                                                         "piggyCoinLevel",
                                                         "piggyCoinCount",
                                                         "piggyLetterCount",
                                                         "subsDailyReward",
                                                         "dailyGiftClaim",
                                                         "giftDay",
                                                         "dailyQuestPercent",
                                                         "questPercent",
                                                         "questLevel",
                                                         "cashDailyCount",
                                                         "chapterUnlockRewardCount"};
} // namespace

// Called after the value is set, since a flush saves only what the store already holds. Inside an
// open batch the flush is put off until the batch ends. A new key whose loss would cost the player
// something belongs in kOwnedKeys.
void CurrentGameData::CommitIfOwned(const std::string& key) {
    const bool owned =
        std::find(kOwnedKeys.begin(), kOwnedKeys.end(), key) != kOwnedKeys.end() || key.starts_with(CashPrefix);
    if (owned) {
        SettingsStore::Shared().Flush();
    }
}

int CurrentGameData::ReadInt(const std::string& key) {
    return SettingsStore::Shared().GetInt(key);
}
void CurrentGameData::WriteInt(const std::string& key, int value) {
    SettingsStore::Shared().SetInt(key, value);
    CommitIfOwned(key);
}
std::string CurrentGameData::ReadText(const std::string& key) {
    return SettingsStore::Shared().GetString(key);
}
void CurrentGameData::WriteText(const std::string& key, const std::string& value) {
    SettingsStore::Shared().SetString(key, value);
    CommitIfOwned(key);
}
bool CurrentGameData::Has(const std::string& key) {
    return SettingsStore::Shared().HasKey(key);
}

std::vector<int> CurrentGameData::ReadIntArray(const std::string& key) {
    // A key never written gives an empty list without a log line, unlike a stored text that fails
    // to parse.
    if (!Has(key)) {
        return {};
    }
    IntArrayValue::Parsed parsed = IntArrayValue::Parse(ReadText(key));
    if (!parsed.error.empty()) {
        Log::Once(kTypeName, "stored array " + key + ": " + parsed.error + " (read as 0)");
    }
    return parsed.values;
}

void CurrentGameData::WriteIntArray(const std::string& key, const std::vector<int>& values) {
    // An empty list is not stored, so whatever array the key held before stays in place.
    if (values.empty()) {
        return;
    }
    WriteText(key, IntArrayValue::Format(values));
}

void CurrentGameData::WriteIntArrayElement(const std::string& key, int index, int value) {
    // Index 1024 is still accepted, so an array can grow to 1025 elements; the bound keeps a stray
    // index from inflating the stored text.
    if (index < 0 || index > kMaxArrayElement) {
        Log::Line(kTypeName, "ignored write of element " + std::to_string(index) + " of " + key);
        return;
    }
    std::vector<int> values = ReadIntArray(key);
    // Gaps are filled with 0: writing 9 at index 3 of [5] gives [5, 0, 0, 9].
    if (static_cast<std::size_t>(index) >= values.size()) {
        values.resize(static_cast<std::size_t>(index) + 1, 0);
    }
    values[static_cast<std::size_t>(index)] = value;
    WriteIntArray(key, values);
}

void CurrentGameData::Awake() {
    // Each start puts the current level back to the highest unlocked one, whatever was chosen on
    // the map last time.
    WriteInt(NowLevel, ReadInt(unlockLevel));
}

void CurrentGameData::SetUnlockLevel(int value) {
    // The unlocked level only rises. With 12 stored, both 11 and 12 are reported and dropped, and
    // 13 is written.
    if (ReadInt(unlockLevel) >= value) {
        AnalyticsSdk::Design("UnlockLevel Abnormal");
        return;
    }
    WriteInt(unlockLevel, value);
    SettingsStore::Shared().Flush();
}

// Every new bonus word raises the count right after it is recorded, so the
// words recorded so far are the words counted.
void CurrentGameData::SetBonusCount(int value) {
    // Both values are committed when the batch closes, so a kill in between cannot leave the count
    // ahead of the credited words.
    SettingsStore::Batch together(SettingsStore::Shared());
    // Until the word data is loaded its count means nothing, so the credited number keeps its
    // stored value.
    if (wordData != nullptr && wordData->IsLoaded()) {
        WriteInt(bonusWordsCredited, wordData->returnExistExtraWords());
    }
    WriteInt(bonusCount, value);
}

std::string CurrentGameData::IsOldUser() {
    return ReadText(isOldUserKey);
}
void CurrentGameData::SetIsOldUser(const std::string& value) {
    WriteText(isOldUserKey, value);
}

int CurrentGameData::ReadRemoveAds() {
    // A subscriber reads as 2 whatever is stored. Nothing is written, so the stored value shows
    // again once the subscription ends.
    if (GameManager::Instance().DidSubsUser()) {
        return 2;
    }
    return ReadInt(removeAds);
}

void CurrentGameData::SetPiggyCoinLevel(int value) {
    // Values above 4 are ignored, not clamped: writing 5 over a stored 3 leaves 3.
    if (value > 4) {
        return;
    }
    WriteInt(piggyCoinLevel, value);
}

std::string CurrentGameData::DifficultyNumberN(int number) const {
    // Each number has its own key, the shared prefix with the number appended.
    return ReadText(difficultyNumber + std::to_string(number));
}

void CurrentGameData::SetDifficultyNumberN(int number, const std::string& value) {
    WriteText(difficultyNumber + std::to_string(number), value);
}

void CurrentGameData::SetWindfallUser(const std::string& value) {
    WriteText(windfallUser, value);
    Log::Line(kTypeName, "WindfallUser setup");
}

bool CurrentGameData::IsWindfallUser() {
    // Both "0" and the undecided "" give false.
    return ReadText(windfallUser) == "1";
}

// The digits of the year followed by three digits of the day read as one
// number are exactly year * 1000 + day.
int CurrentGameData::DayNumber(const LocalDateTime& date) {
    // Day 45 of 2024 gives 2024045. Later dates always give larger numbers, but differences are
    // not day counts: 2023365 is followed by 2024001.
    return date.year * 1000 + date.dayOfYear;
}

int CurrentGameData::Today() {
    return DayNumber(GameClock::Now());
}

bool CurrentGameData::CashDailyCountAvailable() const {
    // The limit itself is excluded: with a limit of 5, a count of 4 allows one more and 5 allows
    // none.
    return CashDailyCount() < GameSettingData.DailyCashLimit;
}

void CurrentGameData::WindfallCashedSuccess() {
    // The daily count and the level's mark belong to one payout, so they are committed together.
    SettingsStore::Batch together(SettingsStore::Shared());
    SetCashDailyCount(CashDailyCount() + 1);
    // The cash prefix makes this key an owned one, although the list does not name it.
    WriteInt(CashPrefix + std::to_string(GameManager::Instance().currentLevel), 1);
}

void CurrentGameData::ListenToRemoteConfig(GameRemoteConfig& config) {
    Own(config.TuningChanged.Subscribe([this](int adStartLevel, int videoStartLevel) {
        // The tuned levels change only in memory; nothing is written to the store here.
        GameSettingData.AdStartLevel = adStartLevel;
        GameSettingData.VideoStartLevel = videoStartLevel;
    }));
}
