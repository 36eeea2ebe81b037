#pragma once

#include "platform/Component.h"

#include <map>

// The cash-reward data of the player (cash tables and eligibility); it lives
// on the same object as the player data store.
class WindfallData : public Component {
public:
    static constexpr const char* kTypeName = "WindfallData";
    std::string_view TypeName() const override { return kTypeName; }

    // Start-up loads the cash tables; until they exist it only notes the call.
    bool setUp = false;
    // Level to the cash it pays, from the cash tables (empty until they are loaded).
    static inline std::map<int, float> CashDic;
    void SetUpWindfallData() { setUp = true; }
};
