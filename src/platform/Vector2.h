/*
 * Small value arithmetic on pairs of floats: the binary operators return a new vector, while +=
 * and -= change the left side and return it. Length, Distance and Lerp build on these.
 */
#pragma once

#include <cmath>

// A point or size on the 2D canvas, in reference-canvas units.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    // There is no check for zero: dividing by 0 gives infinities or NaN.
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) {
        x += other.x;
        y += other.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 other) {
        x -= other.x;
        y -= other.y;
        return *this;
    }
    // Compares both floats exactly, with no tolerance for rounding.
    constexpr bool operator==(const Vector2&) const = default;

    // Component-wise product, as a scale applies to a size.
    constexpr Vector2 Scaled(Vector2 other) const { return {x * other.x, y * other.y}; }
    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
    // `t` is not clamped: from (0, 0) to (10, 20), 0.5 gives (5, 10) and 1.5 goes past the end to
    // (15, 30).
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};
