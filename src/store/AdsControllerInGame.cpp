/*
 * Spaces ads by comparing whole seconds of the game clock.
 */
#include "store/AdsControllerInGame.h"

#include "platform/GameClock.h"

void AdsControllerInGame::OnGameBegin() {
    // After an ad at second 500, a level at 510 moves the start to 510; the next level finds 500 <
    // 510 and leaves it there.
    if (lastAdsShowTime >= levelBeginTimeAfterLastAds) {
        levelBeginTimeAfterLastAds = GetTimestamp() / 1000;
    }
}

bool AdsControllerInGame::HandleAdInWinDialog() {
    const std::int64_t now = GetTimestamp() / 1000;
    if (now - levelBeginTimeAfterLastAds < cdTime || !IsDynamicAdValid()) {
        return false;
    }
    ShowDynamicAd();
    lastAdsShowTime = now;
    return true;
}

std::int64_t AdsControllerInGame::GetTimestamp() const {
    return GameClock::UtcMillis();
}
