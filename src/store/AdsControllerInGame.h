#pragma once

#include <cstdint>

// Interstitials between levels.
class AdsControllerInGame {
public:
    // Seconds that must pass between two interstitials.
    static inline std::int64_t cdTime = 90;
};
