#pragma once

#include "platform/Component.h"

#include <map>
#include <string>
#include <vector>

// The cash-reward data of the player (cash tables and eligibility); it lives
// on the same object as the player data store. The tables themselves are
// loaded by the cash feature; until then they are empty and no level pays.
class PlayerProgress;

class WindfallData : public Component {
public:
    static constexpr const char* kTypeName = "WindfallData";
    std::string_view TypeName() const override { return kTypeName; }

    // The settings key prefix of a collected cash level ("Cashed_12").
    static constexpr const char* CashPrefix = "Cashed_";
    // The player's progress the rules read (set by the app; without it, level 1 of a new player).
    const PlayerProgress* playerProgress = nullptr;

    // Start-up loads the cash tables; until they exist it only notes the call.
    bool setUp = false;
    // Level to the cash it pays, from the cash tables (empty until they are loaded).
    std::map<int, float> CashDic;
    void SetUpWindfallData() { setUp = true; }

    // Amounts in file order; amount -> the library's event id that pays it.
    std::vector<float> CashSettingList;
    std::map<float, int> CashSettingDic;

    // The amount the current level pays, by the balance rules.
    float GetCashReward() const;
    // Whether an uncollected cash level lies within the current block's bound.
    bool HasAvailableCashLevel() const;
    bool HasAvailableCashInEightLevel() const;
    bool HasBothCashBox() const;

private:
    bool AnyUncollectedUpTo(int bound) const;
    int CurrentLevel() const;
    int UnlockLevel() const;
    bool OldCashUser() const;
};
