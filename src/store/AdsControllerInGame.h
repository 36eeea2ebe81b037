#pragma once

#include <cstdint>

// Interstitials between levels. The ad scene of the level screen supplies
// whether an interstitial may show and shows it.
class AdsControllerInGame {
public:
    // Seconds that must pass between two interstitials. Process-wide: the remote
    // configuration sets it for every screen's ad controller.
    static inline std::int64_t cdTime = 90;

    virtual ~AdsControllerInGame() = default;

    // A level begins: the cool-down runs from the first level after the last interstitial.
    void OnGameBegin();
    // Shows an interstitial between levels when the cool-down has passed and one is
    // ready; true when one was started (its end starts the next level).
    bool HandleAdInWinDialog();
    // Now, in milliseconds since 1970.
    std::int64_t GetTimestamp() const;

    std::int64_t lastAdsShowTime = 0;
    std::int64_t levelBeginTimeAfterLastAds = 0;

protected:
    virtual bool IsDynamicAdValid() { return false; }
    virtual void ShowDynamicAd() {}
};
