#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

#include <cstdint>

namespace Rezuv_Haven {

enum class ButtonState : std::uint8_t { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

// A driving button's press: one step of its action on the player's current car at once.
class ButtonCarMove : public engine::Behaviour,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler {
public:
    bool isPressed = false;
    ButtonState buttonType = ButtonState::None;

    void OnClickDown();
    void OnClickUp();
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

} // namespace Rezuv_Haven
