/*
 * Treats a gift as due from unlock level 12 while the claim value is 0; a due gift only raises a
 * counter and logs, leaving panelShown to the display and exit calls.
 */
#include "features/DailyGiftInit.h"

#include "platform/Log.h"
#include "progression/CurrentGameData.h"

bool DailyGiftInit::DetectDailyGift() const {
    return playerData != nullptr && playerData->UnlockLevel() >= 12 && playerData->DailyGiftClaim() == 0;
}

void DailyGiftInit::DailyGiftDefault() {
    if (DetectDailyGift()) {
        ++defaultOpenings;
        Log::Line(kTypeName, "a gift is due");
    }
}

void DailyGiftInit::DisplayDailyGift() {
    ++displays;
    panelShown = true;
}

void DailyGiftInit::exitDailyPanel() {
    panelShown = false;
}
