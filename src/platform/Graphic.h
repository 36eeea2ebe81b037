#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/DrawList.h"
#include "platform/RectLayout.h"

#include <string>

// What a node inherits while the scene is walked in draw order.
struct LayerVisit {
    RectLayout::Placement placement;
    float alpha = 1.0f;
    bool clipped = false;
    Rect clip;
    bool blocksRaycasts = true;
    bool interactable = true;
    int depth = 0; // draw index within the layer

    Rect CanvasRect() const { return placement.toCanvas.Apply(placement.local); }
};

// Anything drawn on a canvas. `color` is the game's; `tint` is set by the
// widget that owns the graphic (a pressed or disabled button) and multiplied in.
class Graphic : public Component {
public:
    Color color = Color::White();
    Color tint = Color::White();
    bool raycastTarget = true;

    virtual void Emit(DrawList& list, const LayerVisit& visit) const = 0;
    // Whether a canvas point hits this graphic (its rectangle by default).
    virtual bool Hits(Vector2 canvasPoint, const LayerVisit& visit) const;
    std::string_view TypeName() const override { return "Graphic"; }

protected:
    Color DrawColor(const LayerVisit& visit) const;
    static void ApplyClip(DrawCommand& command, const LayerVisit& visit);
};

// A coloured rectangle or a sprite, optionally filled part-way.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };

    std::string sprite; // resource path, e.g. "GoldIcon/001"; empty: a plain quad
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0; // 0: left / bottom, 1: right / top
    float fillAmount = 1.0f;
    bool preserveAspect = false; // the whole picture, fitted inside the rectangle
    // The rectangle filled with the picture at its own shape; what overflows
    // is cut (a background on a screen taller or wider than the picture).
    bool coverAspect = false;
    float cornerRadius = 0.0f; // plain quads only

    // Sizes the rectangle to the sprite's picture (anchors collapse to anchorMin).
    // False (and the size kept) when the sprite has no known size.
    bool SetNativeSize();
    void Emit(DrawList& list, const LayerVisit& visit) const override;
    std::string_view TypeName() const override { return "Image"; }
};

// A canvas layer: its subtree is drawn and hit-tested together; layers are
// ordered by sortingOrder (ties: scene order). A canvas inside another
// canvas is a layer of its own.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    std::string_view TypeName() const override { return "Canvas"; }
};

// Fades a subtree and lets it stop catching touches.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
    std::string_view TypeName() const override { return "CanvasGroup"; }
};

// Cuts its subtree's drawing and hit testing to its own rectangle.
class RectMask2D : public Component {
public:
    std::string_view TypeName() const override { return "RectMask2D"; }
};
