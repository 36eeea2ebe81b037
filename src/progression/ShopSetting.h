#pragma once

#include <string>

// The shop catalogue, one per edition (`<Edition>/ShopSetting`).
struct ShopSetting {
    bool loaded = false;

    // The asset at `path`; an empty one (and a log line) when there is none.
    static ShopSetting Load(const std::string& path);
};
