#pragma once

#include "platform/RectTransform.h"
#include "platform/Vector2.h"

class Node;

// Rectangle layout on the canvas. Canvas units: the 1080 x 1920 reference
// canvas grown along one side to the screen's shape (see CanvasSizeFor), origin
// at the bottom-left, y up. A node's own coordinates have their origin at its
// pivot; the scene root's rectangle is the whole canvas.
namespace RectLayout {
constexpr float kReferenceWidth = 1080.0f;
constexpr float kReferenceHeight = 1920.0f;
// The most the canvas grows: a 1080 x 2560 phone (9:21.3) and a 1440 x 1920
// tablet (3:4). A screen beyond either shows the capped canvas with bars.
constexpr float kMaxCanvasHeight = 2560.0f;
constexpr float kMaxCanvasWidth = 1440.0f;

// The canvas a screen of this many pixels lays out on: the reference canvas
// scaled to fit the screen and then grown along the side the screen has to
// spare, so a taller phone gets a taller canvas (1080 wide) and a wider tablet
// a wider one (1920 high); interface anchored to an edge follows that edge.
Vector2 CanvasSizeFor(int screenWidth, int screenHeight);
// The running screen's canvas (from Device::ScreenWidth/ScreenHeight).
Vector2 CanvasSize();

// How a node's own coordinates map to canvas coordinates: canvas = origin + scale * local.
struct Transform2 {
    Vector2 origin{0.0f, 0.0f};
    Vector2 scale{1.0f, 1.0f};

    Vector2 Apply(Vector2 local) const { return origin + local.Scaled(scale); }
    Vector2 Inverse(Vector2 canvas) const;
    Rect Apply(const Rect& local) const;
};

// A node's placement: its rectangle in its own coordinates and the transform to the canvas.
struct Placement {
    Rect local;
    Transform2 toCanvas;
};

Rect CanvasRect();
// The root's placement, then each child's from its parent's (one walk down the tree).
Placement RootPlacement();
Placement PlaceChild(const Placement& parent, const RectTransform& child);
// Placement of any node, walking from the root.
Placement PlacementOf(const Node& node);

// The span a node's rectangle covers, from its anchors, sizeDelta and the parent's size.
Vector2 Size(const Node& node);
Rect LocalRect(const Node& node);
Rect WorldRect(const Node& node);
Vector2 WorldPosition(const Node& node); // the pivot, on the canvas
void SetWorldPosition(Node& node, Vector2 canvasPoint);
Vector2 LocalToWorldPoint(const Node& node, Vector2 local);
Vector2 WorldToLocalPoint(const Node& node, Vector2 canvasPoint);
Vector2 WorldScale(const Node& node);
// The pivot relative to the parent's pivot, in the parent's units.
Vector2 LocalPosition(const Node& node);
void SetLocalPosition(Node& node, Vector2 position);
bool Contains(const Node& node, Vector2 canvasPoint);

// Edges of the rectangle relative to its anchors.
Vector2 OffsetMin(const RectTransform& rect);
Vector2 OffsetMax(const RectTransform& rect);
void SetOffsetMin(RectTransform& rect, Vector2 value);
void SetOffsetMax(RectTransform& rect, Vector2 value);
// Sets the span along one axis (0 x, 1 y), keeping the anchors.
void SetSizeWithCurrentAnchors(Node& node, int axis, float size);
// Anchors and pivot for common placements.
void Stretch(RectTransform& rect);
// Spans the parent's width less `inset` on each side, keeping the height and the vertical placement.
void StretchAcross(RectTransform& rect, float inset = 0.0f);
void Anchor(RectTransform& rect, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size);

// The canvas scaled into a window of pixels (y down). The canvas takes the
// window's shape (CanvasSizeFor), so it fills the window; only a window beyond
// the canvas's limits keeps bars beside or above it.
struct ScreenMapping {
    int windowWidth = static_cast<int>(kReferenceWidth);
    int windowHeight = static_cast<int>(kReferenceHeight);
    Vector2 canvas{kReferenceWidth, kReferenceHeight}; // canvas units shown
    float scale = 1.0f;                                // pixels per canvas unit
    float offsetX = 0.0f;                              // left bar, pixels
    float offsetY = 0.0f;                              // top bar, pixels

    static ScreenMapping ForWindow(int width, int height);
    Vector2 ScreenToCanvas(Vector2 pixel) const;
    // A window point on the canvas, clamped to it (a touch in a bar lands on the edge).
    Vector2 ScreenToCanvasClamped(Vector2 pixel) const;
    Vector2 CanvasToScreen(Vector2 canvasPoint) const;
    // Pixel rectangle (x, y from the top-left) of a canvas rectangle.
    Rect CanvasToScreen(const Rect& canvasRect) const;
};
// Viewport coordinates: 0..1 across the canvas on both axes.
Vector2 CanvasToViewport(Vector2 canvasPoint);
Vector2 ViewportToCanvas(Vector2 viewportPoint);
} // namespace RectLayout
