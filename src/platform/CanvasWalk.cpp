/*
 * Finds the canvases to draw and works out the fade, input and clip state each node inherits.
 * Layers gathers and sorts the canvases, Begin builds the state at one canvas from the nodes above
 * it, and Enter extends a parent's state by one child. Both go through ApplyNode, so groups and
 * masks count the same above a canvas as inside it.
 */
#include "platform/CanvasWalk.h"

#include <algorithm>

namespace CanvasWalk {
namespace {
void Collect(Node& node, std::vector<Canvas*>& found) {
    // An inactive or destroyed node ends the whole branch, canvases below it included.
    if (!node.ActiveInHierarchy() || node.IsDestroyed()) {
        return;
    }
    if (auto* canvas = node.GetComponent<Canvas>(); canvas != nullptr && canvas->IsActiveAndEnabled()) {
        found.push_back(canvas);
    }
    for (const auto& child : node.Children()) {
        Collect(*child, found);
    }
}

void ApplyNode(LayerVisit& visit, const Node& node) {
    if (const auto* group = node.GetComponent<CanvasGroup>(); group != nullptr && group->IsActiveAndEnabled()) {
        // Fades multiply: a group at 0.5 inside another at 0.5 gives 0.25. The two flags can only
        // be turned off on the way down.
        visit.alpha *= group->alpha;
        visit.blocksRaycasts = visit.blocksRaycasts && group->blocksRaycasts;
        visit.interactable = visit.interactable && group->interactable;
    }
    if (const auto* mask = node.GetComponent<RectMask2D>(); mask != nullptr && mask->IsActiveAndEnabled()) {
        const Rect own = visit.CanvasRect();
        // The first mask sets the clip outright, as there is none to intersect with yet; later
        // masks can only narrow it.
        visit.clip = visit.clipped ? visit.clip.Intersect(own) : own;
        visit.clipped = true;
    }
}
} // namespace

std::vector<Canvas*> Layers(Node& root) {
    std::vector<Canvas*> found;
    Collect(root, found);
    // Stable, so canvases with equal sortingOrder keep their hierarchy order.
    std::stable_sort(found.begin(), found.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return found;
}

LayerVisit Begin(const Canvas& canvas) {
    const Node& node = canvas.GetNode();
    LayerVisit visit;
    visit.placement = RectLayout::PlacementOf(node);
    // A nested canvas still fades and clips with the groups and masks above it.
    std::vector<const Node*> chain;
    for (const Node* at = node.Parent(); at != nullptr && !at->IsSceneRoot(); at = at->Parent()) {
        chain.push_back(at);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        // The copy carries the ancestor's placement for its mask's rectangle; only the inherited
        // state goes back, so the canvas keeps its own placement.
        LayerVisit ancestor = visit;
        ancestor.placement = RectLayout::PlacementOf(**it);
        ApplyNode(ancestor, **it);
        visit.alpha = ancestor.alpha;
        visit.blocksRaycasts = ancestor.blocksRaycasts;
        visit.interactable = ancestor.interactable;
        visit.clipped = ancestor.clipped;
        visit.clip = ancestor.clip;
    }
    ApplyNode(visit, node);
    return visit;
}

LayerVisit Enter(const LayerVisit& parent, const Node& child) {
    LayerVisit visit = parent;
    // The placement must be the child's before ApplyNode, which clips by it.
    visit.placement = RectLayout::PlaceChild(parent.placement, child.Rect());
    ApplyNode(visit, child);
    return visit;
}
} // namespace CanvasWalk
