#pragma once

// What the services read of the running game: the edition and the player's
// progress. The game's GameManager answers it; the services know only this
// interface, so their library sits below the game's other folders.
class PlayerProgress {
public:
    // 0 English, 1 German, 2 French, 3 Spanish, 4 Bible.
    virtual int getLanguageType() const = 0;
    // The level being played or last chosen.
    virtual int CurrentLevel() const = 0;
    // The highest level unlocked.
    virtual int UnlockLevel() const = 0;
    // Whether the player had the game before cash rewards existed.
    virtual bool IsOldCashUser() const = 0;

    // The settings key of the player's A/B group (CurrentGameData::curDifficultyNumber).
    static constexpr const char* GroupKey = "difficultyNumber11";

    // The running game's progress, read by the few tables that are static by design (the
    // maker's codes, the store's product ids) for the edition of the moment; null before
    // the game's manager exists. Replaced only while `current` is the one set (null: any).
    static const PlayerProgress* Running();
    static void SetRunning(const PlayerProgress* progress, const PlayerProgress* current = nullptr);

protected:
    PlayerProgress() = default;
    PlayerProgress(const PlayerProgress&) = default;
    PlayerProgress& operator=(const PlayerProgress&) = default;
    ~PlayerProgress() = default;
};
