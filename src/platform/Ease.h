#pragma once

#include <optional>
#include <string_view>

// Easing curves for tweens and procedural clips, named as designers write them.
enum class Ease {
    linear,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeOutBack,
    easeInBack,
    easeOutBounce,
};

namespace Easing {
// t from 0 to 1; the result starts at 0 and ends at 1 (easeOutBack overshoots on the way).
float Evaluate(Ease ease, float t);
std::optional<Ease> FromName(std::string_view name);
std::string_view Name(Ease ease);
} // namespace Easing
