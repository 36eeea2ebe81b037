/*
 * Picks one entry of the shared pending-offer list for the panel to show.
 */
#include "features/OneTimeOfferPanel.h"

#include "features/Sound.h"
#include "progression/CurrentGameData.h"

void OneTimeOfferPanel::UpdateOneTimeOfferPanel(int index) {
    sound->playMusic(22, 1.0f, false);
    const auto& pending = OneTimeOfferInitialization::product1ContentsList;
    if (index < 0 || static_cast<std::size_t>(index) >= pending.size()) {
        // An index outside the list clears the previous offer and leaves the player's count
        // untouched.
        entry.reset();
        return;
    }
    entry = pending[static_cast<std::size_t>(index)];
    if (playerData != nullptr) {
        playerData->SetOneTimeCount(0);
    }
}
