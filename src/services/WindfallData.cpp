#include "services/WindfallData.h"

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SettingsStore.h"
#include "services/PlayerProgress.h"
#include "services/WindfallSDK.h"

#include <algorithm>
#include <string>

namespace {
// The first level of u's block of ten (1, 11, 21, ...).
int BlockStart(int u) {
    // For u = 17 this is 17 - 6 = 11, and for u = 20 it is 20 - 9 = 11; u = 21 starts the next
    // block.
    return u - (u - 1) % 10;
}

bool Collected(int level) {
    return SettingsStore::Shared().GetInt(WindfallData::CashPrefix + std::to_string(level)) != 0;
}
} // namespace

int WindfallData::CurrentLevel() const {
    return playerProgress != nullptr ? playerProgress->CurrentLevel() : 1;
}

int WindfallData::UnlockLevel() const {
    return playerProgress != nullptr ? playerProgress->UnlockLevel() : 1;
}

bool WindfallData::OldCashUser() const {
    return playerProgress != nullptr && playerProgress->IsOldCashUser();
}

float WindfallData::GetCashReward() const {
    const auto found = CashDic.find(CurrentLevel());
    const float base = found != CashDic.end() ? found->second : 0.0f;
    Log::Line(kTypeName, "realMoney " + std::to_string(base));
    const double balance = WindfallSDK::GetCash();
    const double local = WindfallSDK::GetLocalCurrency();
    const auto draw = [this](std::size_t count) {
        count = std::min(count, CashSettingList.size());
        if (count == 0) {
            return 0.0f;
        }
        return CashSettingList[static_cast<std::size_t>(Random::Range(0, static_cast<int>(count) - 1))];
    };
    if (!CashSettingList.empty() && balance >= 19 * local) {
        return CashSettingList.front();
    }
    if (balance >= 17 * local) {
        return base > 0.06f ? draw(6) : base;
    }
    if (balance >= 15 * local) {
        return base > 0.2f ? draw(16) : base;
    }
    if (base > 0.5f && balance >= 13 * local) {
        return draw(OldCashUser() ? 23 : 32);
    }
    return base;
}

bool WindfallData::AnyUncollectedUpTo(int bound) const {
    for (const auto& [level, cash] : CashDic) {
        (void)cash;
        if (level >= 1 && level <= bound && !Collected(level)) {
            return true;
        }
    }
    return false;
}

bool WindfallData::HasAvailableCashLevel() const {
    const int u = UnlockLevel();
    const int s = BlockStart(u);
    const int bound = (u == s ? u - 1 : s + 3) + (OldCashUser() ? 1 : 0);
    return AnyUncollectedUpTo(bound);
}

bool WindfallData::HasAvailableCashInEightLevel() const {
    const int u = UnlockLevel();
    const int s = BlockStart(u);
    return AnyUncollectedUpTo(u == s ? u - 1 : s + 7);
}

bool WindfallData::HasBothCashBox() const {
    if (OldCashUser()) {
        return false;
    }
    const int u = UnlockLevel();
    const int s = BlockStart(u);
    return CashDic.contains(u == s ? u - 3 : s + 7);
}
