/*
 * Turns drags, wheel steps and frame time into new anchored positions for the content node.
 * MoveContentTo does the writing, holds locked axes still and raises onValueChanged on a real
 * change. Offset measures in canvas units how far the content lies out of bounds, while anchored
 * positions use the units of the content's parent, so callers divide by ContentParentScale before
 * adding one to the other. A drag is placed by the pointer events; LateUpdate only samples its
 * velocity, then glides or springs back once the drag has ended.
 */
#include "platform/ScrollRect.h"

#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"

#include <algorithm>
#include <cmath>

namespace {
// Damps an overshoot so that pulling further moves the content less and less; the result keeps the
// sign and stays below viewSize. An overshoot of 100 in a view of 550 gives (1 - 1/1.1) * 550 =
// 50.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}
} // namespace

Node& ScrollRect::Viewport() const {
    return viewport != nullptr ? *viewport : GetNode();
}

// Canvas units per anchored unit on each axis. A component can be zero, so callers test it before
// dividing.
Vector2 ScrollRect::ContentParentScale() const {
    if (content == nullptr || content->Parent() == nullptr || content->Parent()->IsSceneRoot()) {
        return {1.0f, 1.0f};
    }
    return RectLayout::WorldScale(*content->Parent());
}

// Returns the correction to add, not the overshoot itself. With a view of 0..100 and content of
// -20..130, a delta of 30 puts the content at 10..160 and gives -10.
Vector2 ScrollRect::Offset(Vector2 delta) const {
    Vector2 offset;
    if (content == nullptr || movementType == MovementType::Unrestricted) {
        return offset;
    }
    const Rect view = RectLayout::WorldRect(Viewport());
    Rect moved = RectLayout::WorldRect(*content);
    moved.x += delta.x;
    moved.y += delta.y;
    const auto axis = [](float contentMin, float contentSize, float viewMin, float viewSize, bool alignHigh) {
        if (contentSize <= viewSize) {
            // Short content rests at the start edge (the top for vertical lists).
            return alignHigh ? (viewMin + viewSize) - (contentMin + contentSize) : viewMin - contentMin;
        }
        // Content larger than the view can leave a gap at one edge only, so at most one of these
        // two tests holds.
        if (contentMin > viewMin) {
            return viewMin - contentMin;
        }
        if (contentMin + contentSize < viewMin + viewSize) {
            return (viewMin + viewSize) - (contentMin + contentSize);
        }
        return 0.0f;
    };
    if (horizontal) {
        offset.x = axis(moved.x, moved.width, view.x, view.width, false);
    }
    if (vertical) {
        offset.y = axis(moved.y, moved.height, view.y, view.height, true);
    }
    return offset;
}

void ScrollRect::MoveContentTo(Vector2 anchoredPosition) {
    if (content == nullptr) {
        return;
    }
    Vector2& position = content->Rect().anchoredPosition;
    if (!horizontal) {
        anchoredPosition.x = position.x;
    }
    if (!vertical) {
        anchoredPosition.y = position.y;
    }
    // LateUpdate comes through here even when nothing moves, so this test keeps resting content
    // from raising the event each frame.
    if (anchoredPosition == position) {
        return;
    }
    position = anchoredPosition;
    onValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (content == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    dragging_ = true;
    velocity = {};
    // From where the finger landed, so the content stays under it.
    pointerStart_ = data.pressPosition;
    // OnDrag works from this fixed pair of start points instead of adding up steps, so the rubber
    // damping of one event isn't fed into the next.
    contentStart_ = content->Rect().anchoredPosition;
    previousPosition_ = contentStart_;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || content == nullptr) {
        return;
    }
    const Vector2 scale = ContentParentScale();
    const Vector2 pointerDelta = data.position - pointerStart_;
    Vector2 target = contentStart_ + Vector2{scale.x != 0 ? pointerDelta.x / scale.x : 0.0f,
                                             scale.y != 0 ? pointerDelta.y / scale.y : 0.0f};
    // Where the content would be, in canvas units, relative to now.
    const Vector2 current = content->Rect().anchoredPosition;
    // Offset expects a move from the present position in canvas units, so the anchored difference
    // is scaled up first.
    const Vector2 canvasDelta = (target - current).Scaled(scale);
    const Vector2 offset = Offset(canvasDelta);
    if (movementType == MovementType::Clamped) {
        target += Vector2{scale.x != 0 ? offset.x / scale.x : 0.0f, scale.y != 0 ? offset.y / scale.y : 0.0f};
    } else if (movementType == MovementType::Elastic) {
        const Rect view = RectLayout::WorldRect(Viewport());
        if (offset.x != 0.0f && scale.x != 0.0f) {
            // Goes back to the edge, then out again by the damped amount. Pulled 100 past the edge
            // of a 550 view, offset is -100 and the damped part -50, so the content ends 50 past
            // it.
            target.x = target.x + offset.x / scale.x - RubberDelta(offset.x, view.width) / scale.x;
        }
        if (offset.y != 0.0f && scale.y != 0.0f) {
            target.y = target.y + offset.y / scale.y - RubberDelta(offset.y, view.height) / scale.y;
        }
    }
    MoveContentTo(target);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData&, Vector2 scrollDelta) {
    if (content == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    // Wheel up shows what lies above: the content moves down.
    Vector2 delta{horizontal && !vertical ? scrollDelta.y : scrollDelta.x, -scrollDelta.y};
    // An area that scrolls only sideways has taken the wheel's y step as its x, so an ordinary
    // wheel works there too.
    delta = delta * scrollSensitivity;
    const Vector2 scale = ContentParentScale();
    Vector2 target = content->Rect().anchoredPosition + delta;
    const Vector2 offset = Offset(delta.Scaled(scale));
    // Elastic areas stop dead at the edge here as well: a wheel step has no release to spring back
    // from.
    if (movementType != MovementType::Unrestricted) {
        target += Vector2{scale.x != 0 ? offset.x / scale.x : 0.0f, scale.y != 0 ? offset.y / scale.y : 0.0f};
    }
    velocity = {};
    MoveContentTo(target);
}

void ScrollRect::LateUpdate() {
    if (content == nullptr) {
        return;
    }
    const float deltaTime = static_cast<float>(Time::DeltaTime());
    if (deltaTime <= 0.0f) {
        return;
    }
    const Vector2 position = content->Rect().anchoredPosition;
    if (dragging_) {
        if (inertia) {
            // Blending smooths jitter between frames; at 0.02 s a frame the new sample weighs 0.2.
            // A finger held still brings the velocity down towards zero, so letting go then throws
            // nothing.
            const Vector2 frameVelocity = (position - previousPosition_) / deltaTime;
            velocity = Vector2::Lerp(velocity, frameVelocity, std::min(1.0f, deltaTime * 10.0f));
        }
        previousPosition_ = position;
        return;
    }
    const Vector2 scale = ContentParentScale();
    const Vector2 offset = Offset({});
    Vector2 next = position;
    // The axes are handled apart, so one can spring back while the other still glides.
    for (int axis = 0; axis < 2; ++axis) {
        float& coordinate = axis == 0 ? next.x : next.y;
        float& speed = axis == 0 ? velocity.x : velocity.y;
        const float axisScale = axis == 0 ? scale.x : scale.y;
        const float axisOffset = (axis == 0 ? offset.x : offset.y) / (axisScale != 0 ? axisScale : 1.0f);
        if (movementType == MovementType::Elastic && std::abs(axisOffset) > 0.01f) {
            // Spring back: cover most of the way in `elasticity` seconds.
            const float step = 1.0f - std::exp(-deltaTime * 4.0f / std::max(elasticity, 0.01f));
            coordinate += axisOffset * step;
            // The exponential step alone would only creep towards the edge, so the last half unit
            // is covered at once.
            if (std::abs(axisOffset * (1.0f - step)) < 0.5f) {
                coordinate += axisOffset * (1.0f - step);
            }
            speed = 0.0f;
        } else if (inertia && speed != 0.0f) {
            // The power makes the slowdown independent of frame rate: at 0.135 a speed of 1000 is
            // 135 after one second, however many frames that took.
            speed *= std::pow(decelerationRate, deltaTime);
            if (std::abs(speed) < 1.0f) {
                speed = 0.0f;
            }
            coordinate += speed * deltaTime;
        } else {
            speed = 0.0f;
        }
    }
    MoveContentTo(next);
    // The glide above ignores the edges, so a clamped area is pulled back here and loses its speed
    // on both axes.
    if (movementType == MovementType::Clamped) {
        const Vector2 after = Offset({});
        if (after.x != 0.0f || after.y != 0.0f) {
            MoveContentTo(content->Rect().anchoredPosition +
                          Vector2{scale.x != 0 ? after.x / scale.x : 0.0f, scale.y != 0 ? after.y / scale.y : 0.0f});
            velocity = {};
        }
    }
    previousPosition_ = content->Rect().anchoredPosition;
}

bool ScrollRect::Resting() const {
    if (content == nullptr) {
        return true;
    }
    if (dragging_ || velocity.x != 0.0f || velocity.y != 0.0f) {
        return false;
    }
    // An elastic area past its edge is still springing back.
    const Vector2 offset = Offset({});
    return movementType != MovementType::Elastic || (std::abs(offset.x) <= 0.01f && std::abs(offset.y) <= 0.01f);
}

// Forgetting the drag makes OnDrag ignore further events until a new OnBeginDrag.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = {};
}

Vector2 ScrollRect::NormalizedPosition() const {
    if (content == nullptr) {
        return {};
    }
    const Rect view = RectLayout::WorldRect(Viewport());
    const Rect inner = RectLayout::WorldRect(*content);
    const auto axis = [](float contentMin, float contentSize, float viewMin, float viewSize) {
        const float room = contentSize - viewSize;
        if (room <= 0.0f) {
            return viewMin > contentMin ? 1.0f : 0.0f;
        }
        return (viewMin - contentMin) / room;
    };
    return {axis(inner.x, inner.width, view.x, view.width), axis(inner.y, inner.height, view.y, view.height)};
}

// The inverse of NormalizedPosition, with the input clamped to 0..1. An axis without room to
// scroll keeps its position.
void ScrollRect::SetNormalizedPosition(Vector2 position) {
    if (content == nullptr) {
        return;
    }
    const Rect view = RectLayout::WorldRect(Viewport());
    const Rect inner = RectLayout::WorldRect(*content);
    const Vector2 scale = ContentParentScale();
    Vector2 target = content->Rect().anchoredPosition;
    const float roomX = inner.width - view.width;
    const float roomY = inner.height - view.height;
    if (roomX > 0.0f && scale.x != 0.0f) {
        const float wantedMin = view.x - std::clamp(position.x, 0.0f, 1.0f) * roomX;
        target.x += (wantedMin - inner.x) / scale.x;
    }
    if (roomY > 0.0f && scale.y != 0.0f) {
        const float wantedMin = view.y - std::clamp(position.y, 0.0f, 1.0f) * roomY;
        target.y += (wantedMin - inner.y) / scale.y;
    }
    velocity = {};
    MoveContentTo(target);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition({NormalizedPosition().x, value});
}
