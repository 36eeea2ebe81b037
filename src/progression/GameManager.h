#pragma once

#include "platform/SingletonTemplate.h"
#include "services/PlayerProgress.h"

#include <string>
#include <string_view>

class CurrentGameData;

// The game's process-wide state: the edition, the A/B group strings and the
// level counters.
class GameManager : public SingletonTemplate<GameManager>, public PlayerProgress {
public:
    static constexpr const char* kTypeName = "GameManager";
    std::string_view TypeName() const override { return kTypeName; }
    // The running game's progress (PlayerProgress::Running) while it lives.
    GameManager();
    ~GameManager() override;
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    bool Release = false;
    int languageType = 0;
    // This version's A/B group names.
    std::string currentABStringA = "200514a";
    std::string currentABStringB = "200514b";
    std::string currentABStringC = "200514c";
    CurrentGameData* playerData = nullptr;
    bool CallBackEndFromSelf = false;
    int currentLevel = 1;
    int totalLevel = 0;

    // The highest level unlocked: the stored "unlockLevel", 1 before anything is stored.
    int UnlockLevel() const override;
    int CurrentLevel() const override { return currentLevel; }
    int getLanguageType() const override { return languageType; }
    // 0 for English and for the Bible edition, otherwise the language type.
    int getLanguageTypeNoBible() const;
    // "English", "German", "French", "Spanish", "Bible" for 0..4, "" otherwise.
    std::string getLanguageTypePath() const;
    static std::string LanguageFolder(int languageType);

    int RemoveADStatus() const;
    bool DidSubsUser() const;
    bool IsUserA() const;
    bool IsUserB() const;
    std::string GetABString() const;
    bool isScreenSupportBanner() const;
    // Whether `level` pays cash to this player: English or German, a level of the cash
    // table, an eligible player, today's cash count not used up, the level not cashed yet.
    bool DetectCashLevel(int level) const;
    // Whether the player had the game before cash rewards existed (the stored "cashOldUser").
    bool IsOldCashUser() const override;
};
