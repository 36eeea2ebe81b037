#pragma once

#include "platform/Component.h"

#include <string_view>

// The win panel's offer of a rewarded video for a larger chapter reward.
class VideoPanelUI : public Component {
public:
    static constexpr const char* kTypeName = "VideoPanelUI";
    std::string_view TypeName() const override { return kTypeName; }

    // True while the offer is shown.
    static inline bool VideoPanelShowed = false;
    // True from the payment of the video reward until the next level starts.
    static inline bool FinishedVideo = false;
};
