#pragma once

#include <string>

// The energy product of the shop.
struct StrengthContent {
    std::string costDisplay;
    std::string iconName;
    std::string shopID_iOS;
    std::string shopID_Android = "stamina";
};

// The shop catalogue, one per edition (`<Edition>/ShopSetting`).
struct ShopSetting {
    bool loaded = false;
    StrengthContent StrengthShopItem;

    // The asset at `path`; an empty one (and a log line) when there is none.
    static ShopSetting Load(const std::string& path);
};
