#pragma once

#include "platform/Graphic.h"

#include <string>
#include <vector>

class Node;

// One hit of a hit test: the graphic's node, its layer, and how high it lies.
struct RaycastResult {
    Node* node = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    int depth = 0;
    const std::string& Name() const;
};

namespace Raycasting {
// Graphics of one layer under a canvas point, top-most first.
void RaycastLayer(Canvas& canvas, Vector2 canvasPoint, std::vector<RaycastResult>& results);
// All layers, the top layer's hits first.
std::vector<RaycastResult> RaycastAll(Node& root, Vector2 canvasPoint);
} // namespace Raycasting

// Hit testing of the canvas layer it sits in (found upwards from its node).
class GraphicRaycaster : public Component {
public:
    // Clears `results` and fills it with the hits, top-most first.
    void Raycast(Vector2 canvasPoint, std::vector<RaycastResult>& results) const;
    std::string_view TypeName() const override { return "GraphicRaycaster"; }
};
