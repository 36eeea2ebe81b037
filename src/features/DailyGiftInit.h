#pragma once

#include "platform/Component.h"

class CurrentGameData;

// The daily gift on the map. For now it decides whether a gift is due; the
// gift panel builds on it.
class DailyGiftInit : public Component {
public:
    static constexpr const char* kTypeName = "DailyGiftInit";
    std::string_view TypeName() const override { return kTypeName; }

    CurrentGameData* playerData = nullptr;
    // Times the gift asked to open by itself (the panel is not built yet).
    int defaultOpenings = 0;

    // Unlocked level 12 or more and today's gift not claimed.
    bool DetectDailyGift() const;
    // Opens the gift panel by itself when a gift is due.
    void DailyGiftDefault();
    // The map's gift button opens the panel; its exit closes it. Until the panel is
    // built they only count.
    int displays = 0;
    bool panelShown = false;
    void DisplayDailyGift();
    void exitDailyPanel();
};
