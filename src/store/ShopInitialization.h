#pragma once

#include "platform/Component.h"
#include "store/OneTimeOfferInitialization.h"

#include <string_view>
#include <vector>

class CurrentGameData;

// The shop page. For now it fills the pending one-time offers when the level
// controller starts; the page and its purchases build on it.
class ShopInitialization : public Component {
public:
    static constexpr const char* kTypeName = "ShopInitialization";
    std::string_view TypeName() const override { return kTypeName; }

    CurrentGameData* currentGameDataScr = nullptr;
    // The edition's one-time offers, one per slot of the offer state array.
    std::vector<Product1Content> OneTimeOfferList;

    // The pending one-time offers: each offer whose slot is not bought yet.
    void productInitlization();
};
