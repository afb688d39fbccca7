#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"

namespace shell {

// The invisible screen area whose drags turn the camera: a finger pressed on it yields, each frame, how
// far it moved since the last frame. The persistent one is UIManager.touchField, below every button and
// the stick in hit order. It updates before the rig so that a drag turns the rig in the same frame.
class TouchField : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler {
public:
    TouchField() { SetExecutionOrder(kExecutionOrder); }
    static constexpr int kExecutionOrder = -100;

    engine::Vector2 TouchDist{0, 0}; // this frame's drag in screen pixels, vertical negated
    engine::Vector2 PointerOld{0, 0};
    int PointerId = 0;
    bool Pressed = false;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // A tap, not the end of a drag, is the shoot control.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void Update() override;

    // The haven's shoot control: throws the held basketball.
    void Shoot();

private:
    engine::Vector2 PointerPosition() const;
};

} // namespace shell
