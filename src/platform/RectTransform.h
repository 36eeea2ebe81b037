#pragma once

#include "platform/Vector2.h"

// The rectangle every node carries, in the terms interface layout uses:
// anchors are fractions of the parent's rectangle, the pivot a fraction of
// this one, and sizeDelta what the rectangle adds to the span between its
// anchors. localPosition and localScale place the node inside its parent.
struct RectTransform {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 localScale{1.0f, 1.0f};
    float localRotationDegrees = 0.0f;
};
