/*
 * Passes a press of an on-screen button to the player's current car as a single driving call
 * chosen by buttonType. Releasing it only clears the flag.
 */
#include "modes/Rezuv_Haven/Car/ButtonCarMove.h"

#include "modes/Rezuv_Haven/Car/DusklinCarController.h"
#include "modes/Rezuv_Haven/Car/PlayerCar.h"

namespace Rezuv_Haven {

void ButtonCarMove::OnClickDown() {
    // Set before the car is looked up, so the flag is true even when there is no car.
    isPressed = true;
    PlayerCar* player = PlayerCarPart();
    DusklinCarController* car = player ? player->currentCar.get() : nullptr;
    if (!car) return;
    switch (buttonType) {
    case ButtonState::Left:
        car->TurnLeft();
        break;
    case ButtonState::Right:
        car->TurnRight();
        break;
    case ButtonState::Up:
        // The repeating slow-down sets the motors to 0, so it must end before torque is applied.
        car->StopDecelerating();
        car->deceleratingCar = false;
        car->GoForward();
        break;
    case ButtonState::Down:
        car->StopDecelerating();
        car->deceleratingCar = false;
        car->GoReverse();
        break;
    case ButtonState::None:
        break;
    }
}

void ButtonCarMove::OnClickUp() {
    isPressed = false;
}

void ButtonCarMove::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    OnClickDown();
}

void ButtonCarMove::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    OnClickUp();
}

} // namespace Rezuv_Haven
