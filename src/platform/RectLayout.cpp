/*
 * Turns anchors, pivots and sizes into rectangles on the canvas, and maps the canvas to window
 * pixels. Placements are not stored: PlacementOf climbs from a node to the scene root and applies
 * PlaceChild on the way back down, so a query sees current values and costs more the deeper the
 * node lies. The position setters measure where the node is now and add the difference to its
 * anchored position. ScreenMapping works apart from the node tree and flips y, which runs up on
 * the canvas and down in the window.
 */
#include "platform/RectLayout.h"

#include "platform/Device.h"
#include "platform/Node.h"

#include <algorithm>
#include <vector>

namespace RectLayout {
namespace {
// A zero scale has no inverse. Returning 0 instead of infinity maps any point to the node's pivot
// on that axis.
float SafeInverse(float value) {
    return value == 0.0f ? 0.0f : 1.0f / value;
}
} // namespace

Vector2 Transform2::Inverse(Vector2 canvas) const {
    const Vector2 delta = canvas - origin;
    return {delta.x * SafeInverse(scale.x), delta.y * SafeInverse(scale.y)};
}

Rect Transform2::Apply(const Rect& local) const {
    const Vector2 a = Apply(local.Min());
    const Vector2 b = Apply(local.Max());
    // A negative scale swaps the corners, so they are sorted again: local 0 to 10 with scale -1
    // and origin 5 gives 5 and -5, stored as -5 to 5.
    return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

Vector2 CanvasSizeFor(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) {
        return {kReferenceWidth, kReferenceHeight};
    }
    const float width = static_cast<float>(screenWidth);
    const float height = static_cast<float>(screenHeight);
    // Match the side that is short for the reference shape exactly; the other grows.
    if (width * kReferenceHeight >= height * kReferenceWidth) {
        // A 1536 x 2048 screen gets 1920 * 1536 / 2048 = 1440 units of width, exactly the cap.
        return {std::min(kReferenceHeight * width / height, kMaxCanvasWidth), kReferenceHeight};
    }
    // A 1080 x 2400 screen gets a canvas of 1080 x 2400.
    return {kReferenceWidth, std::min(kReferenceWidth * height / width, kMaxCanvasHeight)};
}

Vector2 CanvasSize() {
    return CanvasSizeFor(Device::ScreenWidth(), Device::ScreenHeight());
}

Rect CanvasRect() {
    const Vector2 size = CanvasSize();
    return {0.0f, 0.0f, size.x, size.y};
}

Placement RootPlacement() {
    return {CanvasRect(), {}};
}

// Takes anchors 0 and 1 across a parent 1080 wide, sizeDelta.x -40, pivot 0.5 and position 0: the
// span is 1080, the size 1040, the pivot lies 540 from the parent's left edge, and the local
// rectangle runs from -520 to 520.
Placement PlaceChild(const Placement& parent, const RectTransform& child) {
    const Rect& p = parent.local;
    const Vector2 anchorLow = p.Min() + p.Size().Scaled(child.anchorMin);
    const Vector2 anchorHigh = p.Min() + p.Size().Scaled(child.anchorMax);
    // Equal anchors make the span zero, and sizeDelta is then the whole size.
    const Vector2 span = anchorHigh - anchorLow;
    const Vector2 size = span + child.sizeDelta;
    const Vector2 pivotInParent = anchorLow + span.Scaled(child.pivot) + child.anchoredPosition;
    Placement placed;
    placed.local = {-size.x * child.pivot.x, -size.y * child.pivot.y, size.x, size.y};
    // The pivot is in the parent's coordinates, so the parent's transform places it. The child's
    // own scale acts around the pivot and does not move it.
    placed.toCanvas.origin = parent.toCanvas.Apply(pivotInParent);
    placed.toCanvas.scale = parent.toCanvas.scale.Scaled(child.localScale);
    return placed;
}

Placement PlacementOf(const Node& node) {
    std::vector<const Node*> chain;
    // The scene root stays out of the chain because its rectangle is the canvas itself. Asked
    // about the root, the chain is empty and the root placement comes back.
    for (const Node* at = &node; at != nullptr && !at->IsSceneRoot(); at = at->Parent()) {
        chain.push_back(at);
    }
    Placement placement = RootPlacement();
    // The chain was gathered from the node upwards, so it is read backwards to place each parent
    // before its child.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        placement = PlaceChild(placement, (*it)->Rect());
    }
    return placement;
}

Vector2 Size(const Node& node) {
    return PlacementOf(node).local.Size();
}
Rect LocalRect(const Node& node) {
    return PlacementOf(node).local;
}

Rect WorldRect(const Node& node) {
    const Placement placement = PlacementOf(node);
    return placement.toCanvas.Apply(placement.local);
}

Vector2 WorldPosition(const Node& node) {
    // A node's local origin is its pivot, so the transform's origin is where the pivot lands.
    return PlacementOf(node).toCanvas.origin;
}
Vector2 WorldScale(const Node& node) {
    return PlacementOf(node).toCanvas.scale;
}

Vector2 LocalToWorldPoint(const Node& node, Vector2 local) {
    return PlacementOf(node).toCanvas.Apply(local);
}
Vector2 WorldToLocalPoint(const Node& node, Vector2 canvasPoint) {
    return PlacementOf(node).toCanvas.Inverse(canvasPoint);
}

void SetWorldPosition(Node& node, Vector2 canvasPoint) {
    if (node.IsSceneRoot()) {
        return;
    }
    const Vector2 current = WorldPosition(node);
    const Placement parent = node.Parent()->IsSceneRoot() ? RootPlacement() : PlacementOf(*node.Parent());
    const Vector2 delta = canvasPoint - current;
    // The gap is in canvas units but anchoredPosition is in the parent's. Under a parent scale of
    // 2, a move of 10 adds 5, and on an axis where the parent's scale is 0 nothing changes.
    node.Rect().anchoredPosition +=
        Vector2{delta.x * SafeInverse(parent.toCanvas.scale.x), delta.y * SafeInverse(parent.toCanvas.scale.y)};
}

Vector2 LocalPosition(const Node& node) {
    if (node.IsSceneRoot()) {
        return {};
    }
    const Placement parent = node.Parent()->IsSceneRoot() ? RootPlacement() : PlacementOf(*node.Parent());
    const Placement own = PlaceChild(parent, node.Rect());
    // The root's "pivot" is the canvas's lower-left corner.
    return parent.toCanvas.Inverse(own.toCanvas.origin);
}

void SetLocalPosition(Node& node, Vector2 position) {
    // Adding to anchoredPosition shifts the pivot by the same amount in the parent's units, so the
    // difference is enough and the anchors stay as they are.
    node.Rect().anchoredPosition += position - LocalPosition(node);
}

bool Contains(const Node& node, Vector2 canvasPoint) {
    return WorldRect(node).Contains(canvasPoint);
}

// Gives the lower-left corner measured from the low anchor. The anchor span cancels out, so the
// parent's size is not needed: sizeDelta 100, pivot 0.5 and position 20 give -30, and OffsetMax
// gives 70.
Vector2 OffsetMin(const RectTransform& rect) {
    return rect.anchoredPosition - rect.sizeDelta.Scaled(rect.pivot);
}

Vector2 OffsetMax(const RectTransform& rect) {
    return rect.anchoredPosition + rect.sizeDelta.Scaled(Vector2{1.0f, 1.0f} - rect.pivot);
}

// Moves the low edges and leaves the high ones in place. Going from -30 to -10 in that example
// shrinks sizeDelta to 80 and moves the position to 30, so OffsetMax is still 70.
void SetOffsetMin(RectTransform& rect, Vector2 value) {
    const Vector2 offset = value - OffsetMin(rect);
    rect.sizeDelta -= offset;
    rect.anchoredPosition += offset.Scaled(Vector2{1.0f, 1.0f} - rect.pivot);
}

// The mirror case: the size grows by the offset and the position takes the pivot's share of it,
// which keeps OffsetMin unchanged.
void SetOffsetMax(RectTransform& rect, Vector2 value) {
    const Vector2 offset = value - OffsetMax(rect);
    rect.sizeDelta += offset;
    rect.anchoredPosition += offset.Scaled(rect.pivot);
}

void SetSizeWithCurrentAnchors(Node& node, int axis, float size) {
    const Vector2 parentSize = node.IsSceneRoot() || node.Parent()->IsSceneRoot() ? CanvasSize() : Size(*node.Parent());
    RectTransform& rect = node.Rect();
    if (axis == 0) {
        // Solves size = span + sizeDelta for sizeDelta: a width of 1000 with anchors 0 and 1 in a
        // parent 1080 wide stores -80.
        rect.sizeDelta.x = size - parentSize.x * (rect.anchorMax.x - rect.anchorMin.x);
    } else {
        rect.sizeDelta.y = size - parentSize.y * (rect.anchorMax.y - rect.anchorMin.y);
    }
}

void Stretch(RectTransform& rect) {
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = {0.0f, 0.0f};
    rect.sizeDelta = {0.0f, 0.0f};
}

void StretchAcross(RectTransform& rect, float inset) {
    rect.anchorMin.x = 0.0f;
    rect.anchorMax.x = 1.0f;
    rect.anchoredPosition.x = 0.0f;
    rect.sizeDelta.x = -2.0f * inset;
}

void Anchor(RectTransform& rect, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
    // Both anchors share one point, so the size no longer depends on the parent's.
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
}

ScreenMapping ScreenMapping::ForWindow(int width, int height) {
    ScreenMapping mapping;
    // At least one pixel a side keeps the scale above zero, since ScreenToCanvas divides by it.
    mapping.windowWidth = std::max(1, width);
    mapping.windowHeight = std::max(1, height);
    mapping.canvas = CanvasSizeFor(mapping.windowWidth, mapping.windowHeight);
    const float w = static_cast<float>(mapping.windowWidth);
    const float h = static_cast<float>(mapping.windowHeight);
    // The smaller ratio fits both sides. A 1920 x 1080 window has a 1440 x 1920 canvas, so the
    // scale is 0.5625, the picture 810 pixels wide and each side bar 555.
    mapping.scale = std::min(w / mapping.canvas.x, h / mapping.canvas.y);
    mapping.offsetX = (w - mapping.canvas.x * mapping.scale) * 0.5f;
    mapping.offsetY = (h - mapping.canvas.y * mapping.scale) * 0.5f;
    return mapping;
}

Vector2 ScreenMapping::ScreenToCanvas(Vector2 pixel) const {
    return {(pixel.x - offsetX) / scale, canvas.y - (pixel.y - offsetY) / scale};
}

Vector2 ScreenMapping::ScreenToCanvasClamped(Vector2 pixel) const {
    const Vector2 point = ScreenToCanvas(pixel);
    return {std::clamp(point.x, 0.0f, canvas.x), std::clamp(point.y, 0.0f, canvas.y)};
}

Vector2 ScreenMapping::CanvasToScreen(Vector2 canvasPoint) const {
    return {offsetX + canvasPoint.x * scale, offsetY + (canvas.y - canvasPoint.y) * scale};
}

Rect ScreenMapping::CanvasToScreen(const Rect& canvasRect) const {
    // With y flipped, the pixel rectangle's top-left corner is the canvas rectangle's upper-left
    // one, hence y plus height.
    const Vector2 topLeft = CanvasToScreen(Vector2{canvasRect.x, canvasRect.y + canvasRect.height});
    return {topLeft.x, topLeft.y, canvasRect.width * scale, canvasRect.height * scale};
}

Vector2 CanvasToViewport(Vector2 canvasPoint) {
    const Vector2 size = CanvasSize();
    return {canvasPoint.x / size.x, canvasPoint.y / size.y};
}
Vector2 ViewportToCanvas(Vector2 viewportPoint) {
    return viewportPoint.Scaled(CanvasSize());
}
} // namespace RectLayout
