#pragma once

#include "platform/Vector2.h"

#include <algorithm>

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    constexpr bool Empty() const { return width <= 0.0f || height <= 0.0f; }
    constexpr bool Overlaps(const Rect& other) const {
        return !Empty() && !other.Empty() && x < other.x + other.width && other.x < x + width &&
               y < other.y + other.height && other.y < y + height;
    }
    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Rect Intersect(const Rect& other) const {
        const Vector2 low{std::max(x, other.x), std::max(y, other.y)};
        const Vector2 high{std::min(x + width, other.x + other.width), std::min(y + height, other.y + other.height)};
        return FromMinMax(low, {std::max(low.x, high.x), std::max(low.y, high.y)});
    }
    constexpr bool operator==(const Rect&) const = default;
};

// The rectangle every node carries, in the terms interface layout uses:
// anchors are fractions of the parent's rectangle, the pivot a fraction of
// this one, and sizeDelta what the rectangle adds to the span between its
// anchors. localPosition and localScale place the node inside its parent.
// The layout math lives in RectLayout.
struct RectTransform {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 localScale{1.0f, 1.0f};
    float localRotationDegrees = 0.0f;
};
