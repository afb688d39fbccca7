#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Transform;
}

namespace Rezuv_Haven {

// A driving button's held state, read by the car each frame; it shrinks while pressed when asked to.
class DusklinTouchInput : public engine::Behaviour,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    bool changeScaleOnPressed = false;
    bool buttonPressed = false;
    engine::Ref<engine::Transform> rectTransform;
    engine::Vector3 initialScale{1, 1, 1};
    float scaleDownMultiplier = 0.85f;

    void Start() override;
    void ButtonDown();
    void ButtonUp();
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

} // namespace Rezuv_Haven
