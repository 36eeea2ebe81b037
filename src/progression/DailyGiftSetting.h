#pragma once

#include <string>

// The daily gift's tuning, one per edition (`<Edition>/DailyGiftSetting`).
struct DailyGiftSetting {
    bool loaded = false;

    // The asset at `path`; an empty one (and a log line) when there is none.
    static DailyGiftSetting Load(const std::string& path);
};
