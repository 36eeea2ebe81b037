/*
 * Collects the graphics under a canvas point, top-most first. RaycastAll takes the layers from
 * last to first and lets RaycastLayer append the hits of each, while GraphicRaycaster empties the
 * list and tests only the layer it sits in.
 */
#include "platform/Raycast.h"

#include "platform/CanvasWalk.h"
#include "platform/Node.h"

#include <algorithm>

const std::string& RaycastResult::Name() const {
    // The method returns a reference, so the empty name must outlive the call.
    static const std::string none;
    return node != nullptr ? node->Name() : none;
}

namespace Raycasting {
void RaycastLayer(Canvas& canvas, Vector2 canvasPoint, std::vector<RaycastResult>& results) {
    // Marks where this layer's hits begin. Only those are reversed at the end, so hits of layers
    // tested earlier stay in front.
    const std::size_t first = results.size();
    CanvasWalk::WalkLayer(canvas, [&](Node& node, const LayerVisit& visit) {
        if (!visit.blocksRaycasts || (visit.clipped && !visit.clip.Contains(canvasPoint))) {
            return;
        }
        for (const auto& component : node.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic != nullptr && graphic->raycastTarget && graphic->IsActiveAndEnabled() &&
                graphic->Hits(canvasPoint, visit)) {
                results.push_back({&node, graphic, &canvas, visit.depth});
                // A node gives at most one hit, from its first graphic that passes, however many
                // it carries.
                break;
            }
        }
    });
    std::reverse(results.begin() + static_cast<std::ptrdiff_t>(first), results.end());
}

std::vector<RaycastResult> RaycastAll(Node& root, Vector2 canvasPoint) {
    std::vector<RaycastResult> results;
    std::vector<Canvas*> layers = CanvasWalk::Layers(root);
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        RaycastLayer(**it, canvasPoint, results);
    }
    return results;
}
} // namespace Raycasting

void GraphicRaycaster::Raycast(Vector2 canvasPoint, std::vector<RaycastResult>& results) const {
    results.clear();
    // The list is already empty here, so a missing or inactive canvas leaves no hits from an
    // earlier call.
    if (Canvas* canvas = GetNode().GetComponentInParent<Canvas>();
        canvas != nullptr && canvas->IsActiveAndEnabled() && GetNode().ActiveInHierarchy()) {
        Raycasting::RaycastLayer(*canvas, canvasPoint, results);
    }
}
