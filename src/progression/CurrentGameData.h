#pragma once

#include "board/LevelSession.h"
#include "level/LevelRecord.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameClock.h"
#include "progression/DailyGiftSetting.h"
#include "progression/GameDataSetting.h"
#include "progression/QuestSetting.h"
#include "progression/ShopSetting.h"
#include "services/PlayerProgress.h"
#include "services/WindfallData.h"

#include <string>
#include <string_view>
#include <vector>

class GameRemoteConfig;
class QuestFinishPanel;
class SaveCurrentLevelData;
class StrengthController;
class WordData;

// The player's persistent state: one typed accessor per value kept in the
// settings store, first-start defaults, migrations of older data, and the
// running level's record.
//
// Every value lives in the settings store under a fixed key; the key names
// are the contract with the few features that read the store directly. An
// int never written reads 0, a text "". A value `X` reads with `X()` and
// writes with `SetX(value)`. What the player owns (coins, tools, purchases,
// unlocks, rewards) is committed the moment it changes; changes that belong
// together are made inside one `SettingsStore::Batch`.
class CurrentGameData : public Component {
public:
    static constexpr const char* kTypeName = "CurrentGameData";
    std::string_view TypeName() const override { return kTypeName; }

    // ---- The running level (level loading; CurrentGameDataLevel.cpp) ----
    // The running level's session (static: the loader, the win panel and the interface shell reach
    // it without the level controller at hand); the two names below refer to its record and words.
    static LevelSession runningLevel;
    // The level record being played.
    static inline LevelRecord& gameData = runningLevel.record;
    // Theme words of the running level not found yet.
    static inline std::vector<ThemeWordObject>& themeWordListRemain = runningLevel.remainingThemeWords;
    // The level asset as loaded, kept until the next load.
    LevelRecord gameDataTem;
    // Loads level `level` (1-based) of the running edition into a new record.
    void ReadEditLevel(int level);
    // ---- end of the running level ----

    // ---- Keys ----
    // Progress and identity.
    static constexpr const char* FirstLogFlag = "FirstLogFlag";
    static constexpr const char* version = "version";
    static constexpr const char* unlockLevel = "unlockLevel";
    static constexpr const char* NowLevel = "NowLevel";
    static constexpr const char* userType = "userType";
    static constexpr const char* rankIndex = "rankIndes";
    static constexpr const char* newGuidStep = "newGuidStep";
    static constexpr const char* chapterUnlockRewardCount = "chapterUnlockRewardCount";
    static constexpr const char* curWordRewardCount = "curWordRewardCount";
    static constexpr const char* music = "music";
    static constexpr const char* sound = "sound";
    static constexpr const char* notif = "notif";
    // Coins, bonus words and score.
    static constexpr const char* money = "money";
    static constexpr const char* bonusCount = "bonusCount";
    static constexpr const char* bonusWordUnlockLevel = "bonusWordUnlockLevel";
    static constexpr const char* bonusWordUnlockCount = "bonusWordUnlockCount";
    static constexpr const char* unlockBonus = "unlockBonus";
    static constexpr const char* score = "score";
    static constexpr const char* unlockScore = "unlockScore";
    // Tools and hints.
    static constexpr const char* tipsToolCount = "tipsToolCount";
    static constexpr const char* resetToolCount = "resetToolCount";
    static constexpr const char* clueToolCount = "clueToolCount";
    static constexpr const char* clueToolBuy = "clueToolBuy";
    static constexpr const char* propHintToolCountD = "propHintToolCountD";
    static constexpr const char* propHintToolCountL = "propHintToolCountL";
    static constexpr const char* propHintDailyShow = "propHintDailyShow";
    static constexpr const char* questionMarkStep = "questionMarkStep";
    static constexpr const char* videoWatchDaily = "videoWatchDaily";
    // Days and daily features.
    static constexpr const char* preDay = "preDay";
    static constexpr const char* curDay = "curDay";
    static constexpr const char* giftDay = "giftDay";
    static constexpr const char* dailyGiftClaim = "dailyGiftClaim";
    static constexpr const char* dailyQuestPercent = "dailyQuestPercent";
    static constexpr const char* dailyQuestIndex = "dailyQuestIndex";
    static constexpr const char* questPercent = "questPercent";
    static constexpr const char* questLevel = "questLevel";
    // Offers and purchases.
    static constexpr const char* removeAds = "removeAds";
    static constexpr const char* firstBuy = "firstBuy";
    static constexpr const char* oneTimeOffer = "oneTimeOffer";
    static constexpr const char* oneTimeOfferTimes = "oneTimeOffertimes";
    static constexpr const char* oneTimeCount = "oneTimeCount";
    static constexpr const char* oneTimeOffer1 = "oneTimeOffer1";
    static constexpr const char* oneTimeOffer2 = "oneTimeOffer2";
    static constexpr const char* oneTimeOffer1times = "oneTimeOffer1times";
    // Piggy bank.
    static constexpr const char* piggyCoinLevel = "piggyCoinLevel";
    static constexpr const char* piggyCoinCount = "piggyCoinCount";
    static constexpr const char* nextPiggyLevel = "nextPiggyLevel";
    static constexpr const char* piggyLetterCount = "piggyLetterCount";
    static constexpr const char* piggyLevelFull = "piggyLevelFull";
    static constexpr const char* autoDisPiggyLevel = "autoDisPiggyLevel";
    static constexpr const char* piggyDelayShowFlag = "piggyDelayShowFlag";
    // Subscription.
    static constexpr const char* subsViewCount = "subsViewCount";
    static constexpr const char* subsDailyReward = "subsDailyReward";
    // A/B groups of earlier versions, and cash rewards.
    static constexpr const char* difficultyNumber = "difficultyNumber";
    static constexpr const char* cashDailyCount = "cashDailyCount";
    static constexpr const char* cashOldUser = "cashOldUser";
    // How many earned bonus words have had their bonus count committed; a
    // word earned just before the game was killed is counted at the next load.
    static constexpr const char* bonusWordsCredited = "bonusWordsCredited";

    // The current A/B group key: "difficultyNumber" followed by the index.
    static constexpr int CurDifficultyNumberIndex = 11;
    static constexpr const char* curDifficultyNumber = PlayerProgress::GroupKey;
    static constexpr const char* windfallUser = "windfallUser";
    static constexpr const char* propHintNewGuide = "propHintNewGuide";
    static constexpr const char* subsMonth_iOS = "subsMonth_iOS";
    static constexpr const char* subsWeek_iOS = "subsWeek_iOS";
    static constexpr const char* isOldUserKey = "isOldUserKey";
    static constexpr const char* CashPrefix = WindfallData::CashPrefix;

    // ---- Process-wide values ----
    // Function ids sent with statistics events: the edition's maker codes.
    static int ID101();
    static int ID103();
    // The device's shape, read from the device: notched tall iPhones (interface layouts
    // shift for them), and screens wider than 16:9 (height / width below 1.7777778).
    static bool IsIphoneXDevice();
    static bool IsIpadResolutionDevice();

    // ---- Data assets and companions ----
    DailyGiftSetting DailyGiftSettingData;
    ShopSetting ShopSettingData;
    QuestSetting QuestSettingData;
    GameDataSetting GameSettingData;
    WordData* wordData = nullptr;
    WindfallData* windfallData = nullptr;
    QuestFinishPanel* questFinishPanel = nullptr;
    StrengthController* strengthController = nullptr;
    SaveCurrentLevelData* saveCurrentLevelData = nullptr;
    // Levels still to play before an interstitial may show; never stored.
    int AdLevelgapLocal = 0;
    bool remindshow = false;
    // From the payment of the win panel's video reward until the next level starts.
    bool FinishedVideo = false;
    // True at start and once the verse book was opened; cleared by a new-level win
    // in the Bible edition. The map bar's reminder dot shows while it is false.
    bool PropPointClicked = true;
    // Raised after PropPointClicked changed through SetPropPointClicked.
    Event<> PropPointChangedEvent;
    void SetPropPointClicked(bool seen) {
        PropPointClicked = seen;
        PropPointChangedEvent.Raise();
    }

    // ---- Accessors ----
    std::string Version() const { return ReadText(version); }
    void SetVersion(const std::string& value) { WriteText(version, value); }
    int UnlockLevel() const { return ReadInt(unlockLevel); }
    // Only raises the stored value, and flushes the store when it does; any
    // other write is dropped and reported as "UnlockLevel Abnormal".
    void SetUnlockLevel(int value);
    static std::string IsOldUser();
    static void SetIsOldUser(const std::string& value);
    int UserType() const { return ReadInt(userType); }
    void SetUserType(int value) { WriteInt(userType, value); }
    int RankIndex() const { return ReadInt(rankIndex); }
    void SetRankIndex(int value) { WriteInt(rankIndex, value); }
    int NewGuidStep() const { return ReadInt(newGuidStep); }
    void SetNewGuidStep(int value) { WriteInt(newGuidStep, value); }
    int ChapterUnlockRewardCount() const { return ReadInt(chapterUnlockRewardCount); }
    void SetChapterUnlockRewardCount(int value) { WriteInt(chapterUnlockRewardCount, value); }
    int CurWordRewardCount() const { return ReadInt(curWordRewardCount); }
    void SetCurWordRewardCount(int value) { WriteInt(curWordRewardCount, value); }
    int Music() const { return ReadInt(music); }
    void SetMusic(int value) { WriteInt(music, value); }
    int Sound() const { return ReadInt(sound); }
    void SetSound(int value) { WriteInt(sound, value); }
    int Notif() const { return ReadInt(notif); }
    void SetNotif(int value) { WriteInt(notif, value); }

    int Money() const { return ReadInt(money); }
    void SetMoney(int value) { WriteInt(money, value); }
    int BonusCount() const { return ReadInt(bonusCount); }
    // Committed together with the earned words it counts.
    void SetBonusCount(int value);
    int BonusWordUnlockLevel() const { return ReadInt(bonusWordUnlockLevel); }
    void SetBonusWordUnlockLevel(int value) { WriteInt(bonusWordUnlockLevel, value); }
    int BonusWordUnlockCount() const { return ReadInt(bonusWordUnlockCount); }
    void SetBonusWordUnlockCount(int value) { WriteInt(bonusWordUnlockCount, value); }
    int UnlockBonus() const { return ReadInt(unlockBonus); }
    void SetUnlockBonus(int value) { WriteInt(unlockBonus, value); }
    int Score() const { return ReadInt(score); }
    void SetScore(int value) { WriteInt(score, value); }
    int UnlockScore() const { return ReadInt(unlockScore); }
    void SetUnlockScore(int value) { WriteInt(unlockScore, value); }

    int TipsToolCount() const { return ReadInt(tipsToolCount); }
    void SetTipsToolCount(int value) { WriteInt(tipsToolCount, value); }
    int ResetToolCount() const { return ReadInt(resetToolCount); }
    void SetResetToolCount(int value) { WriteInt(resetToolCount, value); }
    int ClueToolCount() const { return ReadInt(clueToolCount); }
    void SetClueToolCount(int value) { WriteInt(clueToolCount, value); }
    int ClueToolBuy() const { return ReadInt(clueToolBuy); }
    void SetClueToolBuy(int value) { WriteInt(clueToolBuy, value); }
    int PropHintToolCountD() const { return ReadInt(propHintToolCountD); }
    void SetPropHintToolCountD(int value) { WriteInt(propHintToolCountD, value); }
    int PropHintToolCountL() const { return ReadInt(propHintToolCountL); }
    void SetPropHintToolCountL(int value) { WriteInt(propHintToolCountL, value); }
    int PropHintDailyShow() const { return ReadInt(propHintDailyShow); }
    void SetPropHintDailyShow(int value) { WriteInt(propHintDailyShow, value); }
    int QuestionMarkStep() const { return ReadInt(questionMarkStep); }
    void SetQuestionMarkStep(int value) { WriteInt(questionMarkStep, value); }
    int VideoWatchDaily() const { return ReadInt(videoWatchDaily); }
    void SetVideoWatchDaily(int value) { WriteInt(videoWatchDaily, value); }

    int PreDay() const { return ReadInt(preDay); }
    void SetPreDay(int value) { WriteInt(preDay, value); }
    int CurDay() const { return ReadInt(curDay); }
    void SetCurDay(int value) { WriteInt(curDay, value); }
    int GiftDay() const { return ReadInt(giftDay); }
    void SetGiftDay(int value) { WriteInt(giftDay, value); }
    int DailyGiftClaim() const { return ReadInt(dailyGiftClaim); }
    void SetDailyGiftClaim(int value) { WriteInt(dailyGiftClaim, value); }

    // Int arrays: always the whole array. Writing an empty array writes
    // nothing; a missing key reads as an empty array.
    std::vector<int> getDailyQuestPercent() const { return ReadIntArray(dailyQuestPercent); }
    void setDailyQuestPercent(const std::vector<int>& valueArray) { WriteIntArray(dailyQuestPercent, valueArray); }
    std::vector<int> getDailyQuestIndex() const { return ReadIntArray(dailyQuestIndex); }
    void setDailyQuestIndex(const std::vector<int>& valueArray) { WriteIntArray(dailyQuestIndex, valueArray); }
    std::vector<int> getLifeQuestCompletePercent() const { return ReadIntArray(questPercent); }
    void setLifeQuestCompletePercent(const std::vector<int>& valueArray) { WriteIntArray(questPercent, valueArray); }
    std::vector<int> getLifeQuestLevel() const { return ReadIntArray(questLevel); }
    void setLifeQuestLevel(const std::vector<int>& valueArray) { WriteIntArray(questLevel, valueArray); }
    std::vector<int> getOneTimeOffer() const { return ReadIntArray(oneTimeOffer); }
    void setOneTimeOffer(const std::vector<int>& valueArray) { WriteIntArray(oneTimeOffer, valueArray); }
    // Replaces element `key`; an array too short for it is first padded with zeros.
    void setOneTimeOffer(int key, int value) { WriteIntArrayElement(oneTimeOffer, key, value); }
    std::vector<int> getOneTimeOfferTimes() const { return ReadIntArray(oneTimeOfferTimes); }
    void setOneTimeOfferTimes(const std::vector<int>& valueArray) { WriteIntArray(oneTimeOfferTimes, valueArray); }
    void setOneTimeOfferTimes(int key, int value) { WriteIntArrayElement(oneTimeOfferTimes, key, value); }

    // 2 while a subscription is active, whatever is stored.
    int RemoveAds() const { return ReadRemoveAds(); }
    void SetRemoveAds(int value) { WriteInt(removeAds, value); }
    static int ReadRemoveAds();
    int FirstBuy() const { return ReadInt(firstBuy); }
    void SetFirstBuy(int value) { WriteInt(firstBuy, value); }
    int OneTimeCount() const { return ReadInt(oneTimeCount); }
    void SetOneTimeCount(int value) { WriteInt(oneTimeCount, value); }
    int OneTimeOffer1() const { return ReadInt(oneTimeOffer1); }
    void SetOneTimeOffer1(int value) { WriteInt(oneTimeOffer1, value); }
    int OneTimeOffer2() const { return ReadInt(oneTimeOffer2); }
    void SetOneTimeOffer2(int value) { WriteInt(oneTimeOffer2, value); }
    int OneTimeOffer1times() const { return ReadInt(oneTimeOffer1times); }
    void SetOneTimeOffer1times(int value) { WriteInt(oneTimeOffer1times, value); }

    int PiggyCoinLevel() const { return ReadInt(piggyCoinLevel); }
    // Values above 4, the last tier, are ignored.
    void SetPiggyCoinLevel(int value);
    int PiggyCoinCount() const { return ReadInt(piggyCoinCount); }
    void SetPiggyCoinCount(int value) { WriteInt(piggyCoinCount, value); }
    int NextPiggyLevel() const { return ReadInt(nextPiggyLevel); }
    void SetNextPiggyLevel(int value) { WriteInt(nextPiggyLevel, value); }
    int PiggyLetterCount() const { return ReadInt(piggyLetterCount); }
    void SetPiggyLetterCount(int value) { WriteInt(piggyLetterCount, value); }
    int PiggyLevelFull() const { return ReadInt(piggyLevelFull); }
    void SetPiggyLevelFull(int value) { WriteInt(piggyLevelFull, value); }
    int AutoDisPiggyLevel() const { return ReadInt(autoDisPiggyLevel); }
    void SetAutoDisPiggyLevel(int value) { WriteInt(autoDisPiggyLevel, value); }
    int PiggyDelayShowFlag() const { return ReadInt(piggyDelayShowFlag); }
    void SetPiggyDelayShowFlag(int value) { WriteInt(piggyDelayShowFlag, value); }

    int SubsViewCount() const { return ReadInt(subsViewCount); }
    void SetSubsViewCount(int value) { WriteInt(subsViewCount, value); }
    int SubsDailyReward() const { return ReadInt(subsDailyReward); }
    void SetSubsDailyReward(int value) { WriteInt(subsDailyReward, value); }
    int SubsMonth_iOS() const { return ReadInt(subsMonth_iOS); }
    void SetSubsMonth_iOS(int value) { WriteInt(subsMonth_iOS, value); }
    int SubsWeek_iOS() const { return ReadInt(subsWeek_iOS); }
    void SetSubsWeek_iOS(int value) { WriteInt(subsWeek_iOS, value); }

    // The player's A/B group string, and the group keys of earlier versions
    // ("difficultyNumber", "difficultyNumber2" .. "difficultyNumber10").
    std::string CurDifficultyNumber() const { return ReadText(curDifficultyNumber); }
    void SetCurDifficultyNumber(const std::string& value) { WriteText(curDifficultyNumber, value); }
    std::string DifficultyNumber() const { return ReadText(difficultyNumber); }
    void SetDifficultyNumber(const std::string& value) { WriteText(difficultyNumber, value); }
    // `number` 2..10.
    std::string DifficultyNumberN(int number) const;
    void SetDifficultyNumberN(int number, const std::string& value);

    std::string WindfallUser() const { return ReadText(windfallUser); }
    void SetWindfallUser(const std::string& value);
    static bool IsWindfallUser();
    int CashDailyCount() const { return ReadInt(cashDailyCount); }
    void SetCashDailyCount(int value) { WriteInt(cashDailyCount, value); }
    // True only for the stored value 1.
    bool CashOldUser() const { return ReadInt(cashOldUser) == 1; }
    void SetCashOldUser(bool value) { WriteInt(cashOldUser, value ? 1 : 0); }

    // ---- Days ----
    // The year's digits followed by the zero-padded day of the year:
    // 5 February 2024 is 2024036.
    static int DayNumber(const LocalDateTime& date);
    // Today's day number on the game clock.
    static int Today();

    // ---- Start-up (CurrentGameDataSetup.cpp) ----
    // Process-wide values, edition eligibility, the data assets, screen flags.
    void PreSetupData();
    // Loads the edition's four data assets.
    void SetUpLanguage();
    // First-start defaults, or the migration of an earlier version's data.
    void InitialGameData();
    void SetInitData();
    void UpdateVersionInfo();
    void UpdateVersionVersion1_1();
    void UpdateVersionVersion1_2();
    void UpdateVersionVersion1_3();
    void UpdateVersionVersion1_4();
    void UpdateVersionVersion1_5();
    void UpdateVersionVersion1_6();
    void UpdateVersionVersion1_7();
    void UpdateVersionVersion1_8();
    // Decides once per install whether the player may see cash rewards.
    Routine SetUpWindfallData();

    // ---- Quests and word lists ----
    // Counts one achievement event ("01newlevel" ... "13bonus"); the quests listen.
    void AchievementEvent(const std::string& id, int claimed, int questType, int number);
    Event<const std::string&> AchievementReported;
    // Bonus words the player has found so far (0 before the word lists load).
    int returnExistExtraWords() const;

    // The remote configuration's ad and video start levels set the tuning from now on.
    void ListenToRemoteConfig(GameRemoteConfig& config);

    // ---- Cash rewards ----
    bool CashDailyCountAvailable() const;
    void WindfallCashedSuccess();

    // ---- Debug panel ----
    void ResetGame();
    void ReloadGame();
    void WindfallUserSwitch();
    void ABUserSwitch();
    void TestNowLevel();
    void SetLocalTime();
    void Test();
    void ChangeLanguage() {}

protected:
    void Awake() override;

private:
    static int ReadInt(const std::string& key);
    static void WriteInt(const std::string& key, int value);
    static std::string ReadText(const std::string& key);
    static void WriteText(const std::string& key, const std::string& value);
    static std::vector<int> ReadIntArray(const std::string& key);
    static void WriteIntArray(const std::string& key, const std::vector<int>& values);
    static void WriteIntArrayElement(const std::string& key, int index, int value);
    static bool Has(const std::string& key);
    // Commits at once when `key` holds something the player owns.
    static void CommitIfOwned(const std::string& key);
    void LogChannelAndUserType() const;
};
