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

protected:
    PlayerProgress() = default;
    PlayerProgress(const PlayerProgress&) = default;
    PlayerProgress& operator=(const PlayerProgress&) = default;
    ~PlayerProgress() = default;
};
