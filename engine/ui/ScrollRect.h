#pragma once
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectTransform;

// A view onto a larger content rectangle, dragged by the pointer, with inertia and an elastic pull back
// inside its bounds. The normalised position is 0 at the left / bottom end of the content and 1 at the
// right / top end; content no larger than the viewport reads 0 or 1 (never a division by zero). Setting the
// position moves the content at once, even past the ends and on axes the player may not drag; an elastic
// view pulls it back only on draggable axes.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() : UIBehaviour(UIKind::ScrollRect) {}

    Ref<RectTransform> content;
    // The visible area; its own rectangle when not set.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    Signal<Vector2> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {0, 0}; }

    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    bool dragging() const { return dragging_; }

    RectTransform* viewRect() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void LateUpdate() override;

protected:
    void InternalDisable() override;

private:
    struct Bounds {
        Vector2 min{0, 0}, max{0, 0};
        Vector2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    void UpdateBounds(Bounds& view, Bounds& contentBounds) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    Vector2 CalculateOffset(const Bounds& view, const Bounds& contentBounds, Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);

    Vector2 velocity_{0, 0};
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartLocal_{0, 0}, contentStartPosition_{0, 0};
    Vector2 prevPosition_{0, 0};
    Bounds prevView_, prevContent_;
    bool hasPrev_ = false;
};

} // namespace engine
