/*
 * Builds the list of pending one-time offers and opens the shop page. The list is static and
 * shared: OneTimeOfferPanel picks its offer from it by position.
 */
#include "features/ShopInitialization.h"

#include "features/Sound.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "progression/CurrentGameData.h"
#include "services/CompanySDKInterfaces.h"

void ShopInitialization::productInitialization() {
    auto& pending = OneTimeOfferInitialization::product1ContentsList;
    // Clearing first keeps a second call from listing offers twice.
    pending.clear();
    const std::vector<int> state = playerData != nullptr ? playerData->getOneTimeOffer() : std::vector<int>{};
    for (std::size_t i = 0; i < OneTimeOfferList.size() && i < state.size(); ++i) {
        // State 0 marks a pending offer. With states {1, 0, 0} and three offers, the second and
        // third are listed, so position 0 in the list is slot 1. Slots beyond the shorter array
        // are ignored.
        if (state[i] == 0) {
            pending.push_back(OneTimeOfferList[i]);
        }
    }
}

void ShopInitialization::DisplayShopPageFromLackCoinPage() {
    CompanySDKInterfaces::Statistics::Upload103Statistics(CurrentGameData::ID103(), "word_shop_enter", "", "3", "");
    DisplayShopPage();
}

void ShopInitialization::DisplayShopPage() {
    // With no page set, the request is only logged, yet the click still sounds.
    if (ShopPage == nullptr) {
        Log::Line(kTypeName, "DisplayShopPage: the shop page is not built yet");
    } else {
        ShopPage->SetActive(true);
    }
    sound->playMusic(2, 1.0f, false);
}
