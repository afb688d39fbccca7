#pragma once
#include "framework/ui/BaseUI.h"

#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace Rezuv_Haven {

class DusklinCarController;

// The driving panel (UI/Canvas/uiCarMove): throttle, reverse, left, right, handbrake, and the way out.
class UiCarMove : public framework::BaseUI {
public:
    static constexpr float kOutHeight = 3; // metres above the car where the player is put back

    engine::Ref<engine::GameObject> btn_Throttle, btn_Reverse, btn_TurnLeft, btn_TurnRight, btn_Handbrake;
    engine::Ref<engine::Text> carSpeedText; // the driven car's speed, km/h

    void SetInfo();
    void Close();
    // Puts the player in the car: the character off, the car's camera and this panel on.
    void JoinCar(DusklinCarController& car);
    // The player's current car, entered by the HUD's use button.
    void JoinCurrentCar();
    // Back on foot 3 m above the car, which is left parked with no pedal held.
    void OutCar();

private:
    void ReleaseButtons();
};

// The persistent interface's driving panel, or null.
UiCarMove* CarPanel();

} // namespace Rezuv_Haven
