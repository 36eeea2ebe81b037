/*
 * Turns animation progress into an eased value and maps curves to and from their text names.
 * Evaluate uses one closed formula per curve and keeps no state, so calls may come in any order.
 * FromName and Name scan the same table, so a curve needs an entry there to survive a round trip.
 */
#include "platform/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace Easing {
namespace {
constexpr std::array<std::pair<Ease, std::string_view>, 12> kNames{{
    {Ease::linear, "linear"},
    {Ease::easeInSine, "easeInSine"},
    {Ease::easeOutSine, "easeOutSine"},
    {Ease::easeInOutSine, "easeInOutSine"},
    {Ease::easeInQuad, "easeInQuad"},
    {Ease::easeOutQuad, "easeOutQuad"},
    {Ease::easeInOutQuad, "easeInOutQuad"},
    {Ease::easeInCubic, "easeInCubic"},
    {Ease::easeOutCubic, "easeOutCubic"},
    {Ease::easeOutBack, "easeOutBack"},
    {Ease::easeInBack, "easeInBack"},
    {Ease::easeOutBounce, "easeOutBounce"},
}};
// With this overshoot, easeOutBack rises about 10 percent above 1 and easeInBack dips as far below
// 0.
constexpr float kBack = 1.70158f;
constexpr float kHalfPi = std::numbers::pi_v<float> * 0.5f;

// Four equally steep parabolas, shifted and raised so that neighbours meet at 1. The second
// bottoms out at 0.75 when t is 1.5 / 2.75.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
} // namespace

float Evaluate(Ease ease, float t) {
    // Progress past either end holds the end value: t = 1.2 counts as 1.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::linear:
        return t;
    case Ease::easeInSine:
        return 1.0f - std::cos(t * kHalfPi);
    case Ease::easeOutSine:
        return std::sin(t * kHalfPi);
    case Ease::easeInOutSine:
        return -0.5f * (std::cos(std::numbers::pi_v<float> * t) - 1.0f);
    case Ease::easeInQuad:
        return t * t;
    case Ease::easeOutQuad:
        return -t * (t - 2.0f);
    case Ease::easeInOutQuad:
        return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::easeInCubic:
        return t * t * t;
    case Ease::easeOutCubic: {
        const float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    case Ease::easeOutBack: {
        const float u = t - 1.0f;
        return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
    }
    case Ease::easeInBack:
        return t * t * ((kBack + 1.0f) * t - kBack);
    case Ease::easeOutBounce:
        return OutBounce(t);
    }
    return t;
}

std::optional<Ease> FromName(std::string_view name) {
    for (const auto& [ease, text] : kNames) {
        if (text == name) {
            return ease;
        }
    }
    return std::nullopt;
}

std::string_view Name(Ease ease) {
    for (const auto& [value, text] : kNames) {
        if (value == ease) {
            return text;
        }
    }
    // A value missing from the table is named linear, matching Evaluate, which returns t for a
    // value without a case.
    return "linear";
}
} // namespace Easing
