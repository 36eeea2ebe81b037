#pragma once

#include "platform/Component.h"
#include "store/AdsControllerInGame.h"

#include <string_view>

// The ads of the level screen: the banner's permission and the interstitial
// between levels. No ad SDK answers yet, so no interstitial is ever ready.
class AdmobInGameScene : public Component, public AdsControllerInGame {
public:
    static constexpr const char* kTypeName = "AdmobInGameScene";
    std::string_view TypeName() const override { return kTypeName; }

    static constexpr bool InitializeAdsManager = false;
    // The banner may show: set when a level starts, cleared when the newest level is won.
    // Process-wide: the ad library's banner is one per app.
    static inline bool ShowBanner = true;
};
