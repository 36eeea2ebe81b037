/*
 * Holds a colour as four floats, converts to and from byte channels, and tints by multiplying.
 * Only ToByte clamps, so values beyond 0..1 survive until then.
 */
#pragma once

#include <algorithm>
#include <cstdint>

// A colour with alpha, each channel 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    // From 0..255 channels, as artists write them.
    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // White leaves the other colour unchanged, and alpha multiplies like the rest.
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;

    static std::uint8_t ToByte(float channel) {
        // Adding 0.5 rounds to nearest instead of cutting off: 0.5 becomes 127.5, then 128, while
        // 1.0 becomes 255.5 and is cut to 255.
        return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
};
