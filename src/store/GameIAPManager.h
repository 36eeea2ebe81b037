#pragma once

#include <string>

// The edition's store products.
class GameIAPManager {
public:
    // Store ids: "com.word.quillery.crossword." + base + the edition's suffix,
    // for the language type of the game manager; empty for an unknown edition.
    struct IAPID {
        static std::string SubsIDMonth();
        static std::string SubsIDYear();
        // The id of `base` in the running edition.
        static std::string ForBase(const std::string& base);
    };
};
