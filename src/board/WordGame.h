#pragma once

#include "platform/Component.h"

#include <string_view>

// The level controller. For now it holds what the word lists and the layout
// generator ask of it: whether the running level is the newest one, and the
// free rebuild of the board.
class WordGame : public Component {
public:
    static constexpr const char* kTypeName = "WordGame";
    std::string_view TypeName() const override { return kTypeName; }

    WordGame();

    // The running level is the newest unlocked level (fixed at level start).
    static inline bool newLevel = false;

    // Lays the remaining words out anew; the new tiles grow in place.
    // Reached by name ("CallAutoBuild"), half a second after a shuffle starts.
    void CallAutoBuild();
};
