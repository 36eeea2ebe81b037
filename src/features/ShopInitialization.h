#pragma once

#include "platform/Component.h"
#include "store/OneTimeOfferInitialization.h"

#include <string_view>
#include <vector>

class CurrentGameData;
class Node;
class Sound;
class Text;

// The shop. For now it holds its coin counter, which the level screen keeps
// up to date, and the pending one-time offers; the shop's cards and purchases
// build on it.
class ShopInitialization : public Component {
public:
    static constexpr const char* kTypeName = "ShopInitialization";
    std::string_view TypeName() const override { return kTypeName; }
    Sound* sound = nullptr;

    Text* Money = nullptr;
    // The full-screen page, once the shop's cards are built.
    Node* ShopPage = nullptr;
    CurrentGameData* playerData = nullptr;
    // The edition's one-time offers, one per slot of the offer state array.
    std::vector<Product1Content> OneTimeOfferList;

    // The pending one-time offers: each offer whose slot is not bought yet (once, at start-up).
    void productInitialization();
    // Opens the page from the coin reminder (reported with entrance "3").
    void DisplayShopPageFromLackCoinPage();
    void DisplayShopPage();
};
