// Start-up of the player data store: process-wide values, first-start
// defaults, migrations of earlier versions' data, cash-reward eligibility and
// the debug panel's operations.
#include "progression/CurrentGameData.h"

#include "board/WordData.h"

#include "board/SaveCurrentLevelData.h"
#include "board/WordData.h"
#include "features/StrengthController.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/SettingsStore.h"
#include "progression/GameManager.h"
#include "progression/ReadJson.h"
#include "services/CompanySDKCode.h"
#include "services/CompanySDKInterfaces.h"
#include "services/WindfallData.h"
#include "store/AdsControllerInGame.h"

#include <algorithm>
#include <array>

namespace {
// Edition numbers are compared with GameManager::getLanguageType() to choose per-edition rules.
constexpr int kBibleEdition = 4;
constexpr int kGermanEdition = 1;
// Life quests 0 and 1 count levels; quest 11 starts from nothing.
constexpr std::size_t kFreshLifeQuest = 11;

// Compares the whole model string, so a model absent from the list yields false. A new device has
// to be added here by its exact identifier.
bool IsNotchedIphone(const std::string& model) {
    static const std::array<const char*, 9> models = {"iPhone10,3", "iPhone10,6", "iPhone11,8",
                                                      "iPhone11,2", "iPhone11,6", "iPhone12,1",
                                                      "iPhone12,3", "iPhone12,5", "iPhone12,8"};
    return std::find(models.begin(), models.end(), model) != models.end();
}

std::string RunningAppVersion() {
    return Device::AppVersion();
}
} // namespace

int CurrentGameData::ID101() {
    return CompanySDKCode::IDForProtocol101();
}

int CurrentGameData::ID103() {
    return CompanySDKCode::IDForProtocol103();
}

// Must run before InitialGameData, which takes the starting coins and quest counts from the assets
// loaded here. Storing "0" for the Bible edition also means InitialGameData finds the key present
// and does not start the delayed eligibility check.
void CurrentGameData::PreSetupData() {
    if (GameManager::Instance().getLanguageType() == kBibleEdition) {
        WriteText(windfallUser, "0");
    }
    SetUpLanguage();
}

bool CurrentGameData::IsIphoneXDevice() {
    return IsNotchedIphone(Device::Model());
}

bool CurrentGameData::IsIpadResolutionDevice() {
    // The casts keep the fraction; an integer division would drop it. A 1536 by 2048 screen gives
    // 1.333 and counts as wide, while 1080 by 1920 rounds to the limit itself and does not.
    const float width = static_cast<float>(Device::ScreenWidth());
    const float height = static_cast<float>(Device::ScreenHeight());
    return height / width < 1.7777778f;
}

void CurrentGameData::SetUpLanguage() {
    const std::string folder = GameManager::Instance().getLanguageTypePath();
    DailyGiftSettingData = DailyGiftSetting::Load(folder + "/DailyGiftSetting");
    ShopSettingData = ShopSetting::Load(folder + "/ShopSetting");
    QuestSettingData = QuestSetting::Load(folder + "/QuestSetting");

    // Without its tuning the game still plays, on the built-in values.
    const std::string path = folder + "/GameDataSetting";
    // Reset before loading, so a repeated call whose file is missing or unreadable ends on the
    // built-in values and not on the tuning of the previous load.
    GameSettingData = GameDataSetting{};
    auto document = ReadJson::LoadResourceTextfile(path);
    if (!document) {
        Log::Line(kTypeName, "no data asset at " + path + ", using built-in tuning");
        return;
    }
    std::string error;
    if (auto setting = GameDataSetting::FromJson(*document, error)) {
        GameSettingData = std::move(*setting);
    } else {
        Log::Line(kTypeName, path + ": " + error + "; using built-in tuning");
    }
}

void CurrentGameData::InitialGameData() {
    // The first-start defaults and the marker that says they were written
    // (or a migration and its version) are committed in one transaction, so
    // a start killed half-way runs again as the same start.
    SettingsStore::Batch startUp(SettingsStore::Shared());
    // Written at each start, on both the first-start and the migration path, so a stored rank
    // index does not outlive the run.
    WriteInt(rankIndex, 0);
    if (wordData == nullptr) {
        wordData = GetNode().GetComponent<WordData>();
    }
    windfallData = GetNode().GetComponent<WindfallData>();
    wordData = GetNode().GetComponent<WordData>();
    strengthController = Loop::Current().FindObjectOfType<StrengthController>();
    if (saveCurrentLevelData == nullptr) {
        saveCurrentLevelData = GetNode().GetComponent<SaveCurrentLevelData>();
    }
    // Only the presence of the flag counts, not its text. It is written in the same batch as the
    // defaults, so finding it means the defaults were stored too.
    if (Has(FirstLogFlag)) {
        UpdateVersionInfo();
    } else {
        SetIsOldUser("0");
        WriteText(FirstLogFlag, "True");
        SetInitData();
    }
    WriteInt(userType, 1);
    SettingsStore::Shared().Flush();
    LogChannelAndUserType();
    // The key stays absent until the routine has waited and decided. A game closed before that
    // starts the wait again at its next launch.
    if (!Has(windfallUser)) {
        StartCoroutine(SetUpWindfallData());
    }
}

void CurrentGameData::LogChannelAndUserType() const {
    Log::Line(kTypeName, "channel " + CompanySDKInterfaces::BuySDK::GetChannel() + ", user type " +
                             std::to_string(CompanySDKInterfaces::BuySDK::GetUserType()));
}

void CurrentGameData::SetInitData() {
    // Comes before the migration steps below, which derive quest progress and the piggy-bank level
    // from it. SetUnlockLevel only raises the value, so this takes effect because an empty store
    // reads 0.
    SetUnlockLevel(1);
    WriteInt(money, GameSettingData.InitialGold);
    WriteInt(bonusCount, 0);
    WriteInt(music, 1);
    WriteInt(sound, 1);
    WriteInt(userType, 1);
    // A day in the past, so the first new-day check runs the daily resets.
    WriteInt(preDay, 2018200);
    WriteInt(oneTimeCount, 0);
    WriteInt(curDay, Today());
    WriteInt(giftDay, 1);
    WriteInt(newGuidStep, 0);
    WriteInt(tipsToolCount, 2);
    WriteInt(resetToolCount, 2);
    WriteInt(clueToolCount, 2);
    WriteInt(clueToolBuy, 0);
    WriteInt(removeAds, 0);
    WriteInt(videoWatchDaily, 5);
    WriteInt(bonusWordUnlockLevel, 0);
    WriteInt(chapterUnlockRewardCount, 0);
    WriteInt(curWordRewardCount, 0);
    WriteInt(unlockBonus, 0);
    WriteInt(oneTimeOffer1, 0);
    WriteInt(oneTimeOffer2, 0);
    WriteInt(oneTimeOffer1times, 0);
    WriteInt(cashOldUser, 0);
    SaveCurrentLevelData::ClearText();
    // The migration steps double as writers of defaults. This one needs preDay, curDay and the
    // unlock level already stored, and the next one copies removeAds, the two single offers and
    // bonusWordUnlockLevel.
    UpdateVersionVersion1_1();
    UpdateVersionVersion1_2();
    WriteInt(subsDailyReward, 0);
    WriteInt(subsViewCount, 0);
    UpdateVersionVersion1_4();
    UpdateVersionVersion1_5();
    WriteInt(subsWeek_iOS, 0);
    WriteInt(subsMonth_iOS, 0);
    // Has to follow step 1_4: it looks for the piggy tier of -1 written there, and in the Bible
    // and German editions then moves the first offer from level 6 to level 50.
    UpdateVersionVersion1_7();
    WriteInt(cashDailyCount, 0);
    WriteText(version, RunningAppVersion());
}

// Steps are chosen by which keys are missing, not by comparing version numbers. A player who
// skipped several updates therefore gets each missing step, in order, in one start.
void CurrentGameData::UpdateVersionInfo() {
    const std::string running = RunningAppVersion();
    if (Has(version) && ReadText(version) == running) {
        WriteText(version, running);
        return;
    }
    SetIsOldUser("-1");
    // A half-played level does not survive a change of version.
    SaveCurrentLevelData::ClearText();
    WriteInt(unlockScore, 0);
    if (!Has(score)) {
        UpdateVersionVersion1_1();
    }
    if (!Has(oneTimeOffer)) {
        UpdateVersionVersion1_2();
    }
    if (!Has(subsDailyReward)) {
        UpdateVersionVersion1_3();
    }
    if (!Has(piggyCoinLevel)) {
        UpdateVersionVersion1_4();
    }
    if (!Has(propHintToolCountL)) {
        UpdateVersionVersion1_5();
    }
    if (!Has(subsWeek_iOS)) {
        UpdateVersionVersion1_6();
    }
    // Other editions return from this step without writing the key, so for them it is called again
    // at each version change.
    if (!Has(piggyDelayShowFlag)) {
        UpdateVersionVersion1_7();
    }
    if (!Has(cashDailyCount)) {
        UpdateVersionVersion1_8();
    }
    // A first start stores 0 here, so a missing key marks data from before this value existed, and
    // that player is recorded as an old cash user.
    if (!Has(cashOldUser)) {
        WriteInt(cashOldUser, 1);
    }
    WriteText(version, running);
}

void CurrentGameData::UpdateVersionVersion1_1() {
    // Day numbers compare as plain integers. On a first start preDay is 2018200 and curDay is
    // today, for example 2024036, so the gift is stored as unclaimed.
    WriteInt(dailyGiftClaim, ReadInt(preDay) >= ReadInt(curDay) ? 1 : 0);
    WriteInt(score, 0);
    WriteInt(unlockScore, 0);
    // A negative count cast to an unsigned size would ask for an enormous array, hence the floor
    // of 0. With a count of 0 the arrays are empty and nothing is written.
    const std::vector<int> dailyZeros(static_cast<std::size_t>(std::max(0, GameSettingData.DailyQuestNumber)), 0);
    WriteIntArray(dailyQuestPercent, dailyZeros);
    WriteIntArray(dailyQuestIndex, dailyZeros);

    const std::size_t lifeQuests = QuestSettingData.LifeQuestList.size();
    WriteIntArray(questLevel, std::vector<int>(lifeQuests, 0));
    std::vector<int> percent(lifeQuests, 0);
    // Quests 0 and 1 count the levels already won; a short list only gets
    // the elements it has.
    const int levelsWon = UnlockLevel() - 1;
    for (std::size_t i : {std::size_t{0}, std::size_t{1}}) {
        if (i < percent.size()) {
            percent[i] = levelsWon;
        }
    }
    if (kFreshLifeQuest < percent.size()) {
        percent[kFreshLifeQuest] = 0;
    } else {
        Log::Line(kTypeName, "the life-quest list holds " + std::to_string(lifeQuests) +
                                 " quests, fewer than 12; set up only those");
    }
    WriteIntArray(questPercent, percent);
}

void CurrentGameData::UpdateVersionVersion1_2() {
    WriteIntArray(oneTimeOfferTimes, {0, 0, 0, 0, 0});
    // Gathers the older single values into one array: element 0 is the ad removal state, 1 and 4
    // the two earlier offers. RemoveAds() reads 2 during an active subscription, so that 2 is what
    // gets stored.
    WriteIntArray(oneTimeOffer, {RemoveAds(), ReadInt(oneTimeOffer1), 0, 0, ReadInt(oneTimeOffer2)});
    WriteInt(firstBuy, 0);
    WriteInt(bonusWordUnlockCount, ReadInt(bonusWordUnlockLevel));
}

void CurrentGameData::UpdateVersionVersion1_3() {
    WriteInt(subsDailyReward, 0);
    WriteInt(subsViewCount, 0);
}

void CurrentGameData::UpdateVersionVersion1_4() {
    WriteInt(piggyCoinLevel, -1);
    WriteInt(piggyCoinCount, 0);
    const int unlocked = UnlockLevel();
    // Unlocked level 4 gives 6, level 7 gives 10 and level 40 gives 43.
    WriteInt(nextPiggyLevel, unlocked <= 6 ? 6 : unlocked + 3);
    WriteInt(piggyLetterCount, 0);
    WriteInt(piggyLevelFull, 0);
    WriteInt(autoDisPiggyLevel, 0);
}

void CurrentGameData::UpdateVersionVersion1_5() {
    WriteInt(propHintToolCountD, 5);
    WriteInt(propHintToolCountL, 2);
    WriteInt(propHintDailyShow, 0);
}

void CurrentGameData::UpdateVersionVersion1_6() {
    WriteInt(subsWeek_iOS, 0);
    WriteInt(subsMonth_iOS, 0);
}

// The Bible and German editions offer the piggy bank later in the game.
void CurrentGameData::UpdateVersionVersion1_7() {
    const int type = GameManager::Instance().getLanguageType();
    if (type != kBibleEdition && type != kGermanEdition) {
        return;
    }
    WriteInt(piggyDelayShowFlag, 1);
    // A tier of -1 means the piggy bank has not begun, so only then is it set up again. A player
    // who already has a tier keeps the coins and the next level.
    if (ReadInt(piggyCoinLevel) == -1) {
        UpdateVersionVersion1_4();
        const int unlocked = UnlockLevel();
        WriteInt(nextPiggyLevel, unlocked <= 50 ? 50 : unlocked + 3);
    }
}

void CurrentGameData::UpdateVersionVersion1_8() {
    WriteInt(cashDailyCount, 0);
}

Routine CurrentGameData::SetUpWindfallData() {
    // Channel and user type are read after the wait, so values that arrive during these 20 seconds
    // still count.
    co_await WaitSeconds(20);
    LogChannelAndUserType();
    const std::string channel = CompanySDKInterfaces::BuySDK::GetChannel();
    const int buyUserType = CompanySDKInterfaces::BuySDK::GetUserType();
    const bool excluded = GameManager::Instance().getLanguageType() == kBibleEdition || channel == "appia_int" ||
                          buyUserType == -1 || buyUserType == 0 || buyUserType == 8;
    // Once stored, the answer stands: later starts find the key and do not decide again, even if
    // the channel or user type has changed.
    SetWindfallUser(excluded ? "0" : "1");
}

void CurrentGameData::ResetGame() {
    SettingsStore::Batch together(SettingsStore::Shared());
    // This also removes FirstLogFlag, which SetInitData does not write back, so the next launch
    // takes the first-start path once more. The cash-reward decision is cleared with the rest.
    SettingsStore::Shared().DeleteAll();
    SetInitData();
    SettingsStore::Shared().Flush();
}

void CurrentGameData::ReloadGame() {
    ResetGame();
    GameManager& manager = GameManager::Instance();
    // The current level is held in memory by the manager, so clearing the store alone would leave
    // it unchanged.
    manager.currentLevel = 1;
}

void CurrentGameData::WindfallUserSwitch() {
    // Anything other than "1", including a key not yet written, switches to "1".
    WriteText(windfallUser, ReadText(windfallUser) == "1" ? "0" : "1");
}

// Steps through the groups A, B, C and back to A. A stored text that matches neither A nor B also
// leads to A.
void CurrentGameData::ABUserSwitch() {
    const GameManager& manager = GameManager::Instance();
    const std::string group = CurDifficultyNumber();
    if (group == manager.currentABStringA) {
        SetCurDifficultyNumber(manager.currentABStringB);
    } else if (group == manager.currentABStringB) {
        SetCurDifficultyNumber(manager.currentABStringC);
    } else {
        SetCurDifficultyNumber(manager.currentABStringA);
    }
}

// The level controller answers the named operation "NextLevel".
void CurrentGameData::TestNowLevel() {
    if (!Loop::Current().Root().BroadcastMessage("NextLevel")) {
        Log::Line(kTypeName, "TestNowLevel: no level controller");
    }
}

void CurrentGameData::SetLocalTime() {
    GameClock::UsePlainDeviceClock(true);
}

void CurrentGameData::Test() {
    AdsControllerInGame::cdTime = 5;
}
