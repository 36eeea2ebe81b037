#pragma once

#include "platform/Component.h"

#include <string>
#include <string_view>
#include <vector>

// One offer or gift package of the shop.
struct Product1Content {
    int id = 0;
    // 1-based slot of the one-time-offer state arrays (slot 1 is the no-ads offer).
    int oneTimeID = 1;
    int hotOrSale = 0;
    int getCoins = 100;
    std::string bigCoins = "1003";
    bool isAds = true;
    bool isAdsItem = false;
    int property1 = 1;
    int property2 = 0;
    int property3 = 1;
    double buyMoney = 9.99;
    // How often a day the in-level panel may show the offer, and the levels between two showings.
    int sale_limit = 0;
    int sale_interval = 0;
    std::string iOSid;
    std::string androidid;
};

// The shop's one-time-offer section.
class OneTimeOfferInitialization : public Component {
public:
    static constexpr const char* kTypeName = "OneTimeOfferInitialization";
    std::string_view TypeName() const override { return kTypeName; }

    // The one-time offers not bought yet, in asset order. Process-wide: the shop and the
    // level screen's offer read the one list the shop's asset fills.
    static inline std::vector<Product1Content> product1ContentsList;
};
