#pragma once

#include "platform/Component.h"
#include "platform/RectTransform.h"

#include <utility>
#include <vector>

class BoxCollider2D;

// Components that want to know when a trigger box of their node meets another.
class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    virtual void OnTriggerEnter2D(BoxCollider2D& other) = 0;
    virtual void OnTriggerExit2D(BoxCollider2D& other) = 0;
};

// A box on its node, `size` and `offset` in the node's own units (scaled with
// it, centred on the pivot). Boxes that meet, at least one of them a trigger,
// report enter and exit to the ITriggerHandler components of both nodes
// after each fixed step. A box with no width or height meets nothing.
class BoxCollider2D : public Component {
public:
    Vector2 size{1.0f, 1.0f};
    Vector2 offset;
    bool isTrigger = true;

    // The box on the canvas.
    Rect WorldBox() const;
    std::string_view TypeName() const override { return "BoxCollider2D"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

namespace Physics2D {
// Compares which boxes meet now with the last step and reports the changes.
void DetectTriggers();
// Pairs that currently meet, for tests and the driver.
const std::vector<std::pair<BoxCollider2D*, BoxCollider2D*>>& Contacts();
} // namespace Physics2D
