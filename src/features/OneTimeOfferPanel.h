#pragma once

#include "platform/Component.h"
#include "store/OneTimeOfferInitialization.h"

#include <optional>
#include <string_view>

class CurrentGameData;
class Sound;

// The in-level panel that offers one pending one-time offer between levels.
class OneTimeOfferPanel : public Component {
public:
    static constexpr const char* kTypeName = "OneTimeOfferPanel";
    std::string_view TypeName() const override { return kTypeName; }
    Sound* sound = nullptr;

    CurrentGameData* playerData = nullptr;
    // The offer the panel shows.
    std::optional<Product1Content> entry;

    // Fills the panel with pending offer `index` (clip 22; the levels since the last offer start again).
    void UpdateOneTimeOfferPanel(int index);
};
