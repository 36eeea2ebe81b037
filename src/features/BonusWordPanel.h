#pragma once

#include "platform/Component.h"

#include <string_view>

class CurrentGameData;

// The bonus-word panel: bonus words fill a meter, and a full meter pays coins.
// For now only the paying; the panel's list, meter and buttons come with the
// level screen's interface.
class BonusWordPanel : public Component {
public:
    static constexpr const char* kTypeName = "BonusWordPanel";
    std::string_view TypeName() const override { return kTypeName; }

    CurrentGameData* currentGameDataScri = nullptr;

    // Pays the reward of the current step when the meter is full: the words
    // spent, the reward counted and the coins are committed together.
    // Whether it paid.
    bool Collect();
};
