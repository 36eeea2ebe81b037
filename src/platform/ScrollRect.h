#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/PointerEvents.h"
#include "platform/RectTransform.h"

// A scroll area: dragging moves `content` inside `viewport` (its own node
// unless set), the content keeps moving and slows down when let go, and
// springs back when pulled past its edges. Give the viewport a RectMask2D to
// cut the content to it.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Node* content = nullptr;
    Node* viewport = nullptr;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f; // seconds to spring back, roughly
    bool inertia = true;
    float decelerationRate = 0.135f; // velocity kept after one second
    float scrollSensitivity = 40.0f; // canvas units per wheel step
    Vector2 velocity;
    Event<Vector2> onValueChanged; // the normalised position

    // 0 at the left / bottom, 1 at the right / top.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging_; }
    // Not dragged, not gliding and not springing back.
    bool Resting() const override;

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data, Vector2 scrollDelta) override;
    std::string_view TypeName() const override { return "ScrollRect"; }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    Node& Viewport() const;
    // How far the content must move (canvas units) to sit inside the viewport after moving by `delta`.
    Vector2 Offset(Vector2 delta) const;
    Vector2 ContentParentScale() const;
    void MoveContentTo(Vector2 anchoredPosition);

    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
};
