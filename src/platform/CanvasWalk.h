#pragma once

#include "platform/Graphic.h"
#include "platform/Node.h"

#include <vector>

namespace CanvasWalk {
// The active canvas layers under `root`, in draw order (lowest first).
std::vector<Canvas*> Layers(Node& root);
// The state a layer's walk starts with at its canvas node.
LayerVisit Begin(const Canvas& canvas);
// The state a child inherits from its parent's.
LayerVisit Enter(const LayerVisit& parent, const Node& child);

// Visits the canvas node and its active descendants in draw order, with the
// inherited state; nested canvases are left to their own walk.
template <typename Visitor> void Walk(Node& node, LayerVisit& visit, int& depth, Visitor&& visitor, bool isLayerRoot) {
    if (!isLayerRoot && node.GetComponent<Canvas>() != nullptr) {
        return;
    }
    visit.depth = depth++;
    visitor(node, visit);
    for (const auto& child : node.Children()) {
        if (!child->ActiveInHierarchy() || child->IsDestroyed()) {
            continue;
        }
        LayerVisit childVisit = Enter(visit, *child);
        Walk(*child, childVisit, depth, visitor, false);
    }
}

template <typename Visitor> void WalkLayer(Canvas& canvas, Visitor&& visitor) {
    LayerVisit visit = Begin(canvas);
    int depth = 0;
    Walk(canvas.GetNode(), visit, depth, visitor, true);
}
} // namespace CanvasWalk
