/*
 * Rebuilds the process-wide list of offers still to be sold: offer i is kept when state i is 0,
 * and without player data the list ends empty.
 */
#include "store/ShopInitialization.h"

#include "progression/CurrentGameData.h"

void ShopInitialization::productInitlization() {
    auto& pending = OneTimeOfferInitialization::product1ContentsList;
    pending.clear();
    const std::vector<int> state =
        currentGameDataScr != nullptr ? currentGameDataScr->getOneTimeOffer() : std::vector<int>{};
    for (std::size_t i = 0; i < OneTimeOfferList.size() && i < state.size(); ++i) {
        if (state[i] == 0) {
            pending.push_back(OneTimeOfferList[i]);
        }
    }
}
