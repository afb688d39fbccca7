/*
 * Moves the player between walking and driving by switching objects on and off. Joining hides the
 * HUD's camera setting and the move controls, shows this panel, deactivates the character and
 * binds the buttons to the car; leaving parks and unbinds the car, then brings the rest back.
 * OutCar finds its car through the player's PlayerCar part and JoinCar does not set it, so
 * currentCar has to be in place beforehand.
 */
#include "modes/Rezuv_Haven/Car/UiCarMove.h"

#include "modes/Rezuv_Haven/Car/ButtonCarMove.h"
#include "modes/Rezuv_Haven/Car/Car.h"
#include "modes/Rezuv_Haven/Car/DusklinCarController.h"
#include "modes/Rezuv_Haven/Car/DusklinTouchInput.h"
#include "modes/Rezuv_Haven/Car/PlayerCar.h"
#include "modes/Rezuv_Haven/HavenParts.h"
#include "modes/Rezuv_Haven/ui/IGRezuvHavenPanel.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/manager/UIManager.h"
#include "shell/player/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Rezuv_Haven {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void SetMoveAndSelect(bool on) {
    if (const auto ui = shell::UIManager::Instance()) SetActive(ui->MoveAndSelect, on);
}

} // namespace

UiCarMove* CarPanel() {
    const auto ui = shell::UIManager::Instance();
    return ui ? dynamic_cast<UiCarMove*>(ui->uiCarMove.get()) : nullptr;
}

void UiCarMove::SetInfo() {
    Show();
}

void UiCarMove::Close() {
    Hide();
}

void UiCarMove::JoinCurrentCar() {
    const PlayerCar* player = PlayerCarPart();
    if (player && player->currentCar) JoinCar(*player->currentCar);
}

void UiCarMove::JoinCar(DusklinCarController& car) {
    if (IGRezuvHavenPanel* hud = Hud()) SetActive(hud->camSetting, false);
    SetMoveAndSelect(false);
    SetInfo();
    if (shell::Fennick_reskin::Player* player = SharedPlayer()) player->gameObject()->SetActive(false);
    if (car.car) car.car->SetIsJoin(true);
    car.BindButtons(btn_Throttle.get(), btn_Reverse.get(), btn_TurnLeft.get(), btn_TurnRight.get(),
                    btn_Handbrake.get());
}

void UiCarMove::ReleaseButtons() {
    for (const auto& button : {btn_Throttle, btn_Reverse, btn_TurnLeft, btn_TurnRight, btn_Handbrake}) {
        if (!button) continue;
        // Stands in for the finger lifting, so the flag and the button's scale do not stay pressed
        // once the panel is hidden.
        if (auto* held = button->GetComponent<DusklinTouchInput>()) held->ButtonUp();
        if (auto* press = button->GetComponent<ButtonCarMove>()) press->OnClickUp();
    }
}

void UiCarMove::OutCar() {
    PlayerCar* player = PlayerCarPart();
    DusklinCarController* car = player ? player->currentCar.get() : nullptr;
    if (!car) return;
    // A pedal still held would drive the empty car on, and the next car off at once.
    car->Park();
    ReleaseButtons();
    // The panel's buttons serve whichever car is driven, so the car left behind must not keep hold
    // of them.
    car->throttleButton = car->reverseButton = car->turnLeftButton = car->turnRightButton =
        car->handbrakeButton = {};
    shell::Fennick_reskin::Player* shared = SharedPlayer();
    if (shared) shared->gameObject()->SetActive(true);
    if (car->car) car->car->SetIsJoin(false);
    // With kOutHeight at 3, a car at (10, 0, 5) puts the player at (10, 3, 5), above the body
    // instead of inside it.
    if (shared)
        shared->transform()->SetPosition(car->transform()->position() + engine::Vector3(0, kOutHeight, 0));
    // The local car pointer has done its work by now. With currentCar empty, a second OutCar
    // returns early.
    player->currentCar = {};
    if (IGRezuvHavenPanel* hud = Hud()) {
        // With no current car there is nothing to enter, so the lock image replaces the use
        // button.
        SetActive(hud->img_LockUse, true);
        SetActive(hud->btnUse, false);
    }
    if (const auto rig = shell::FollowPlayer::Instance()) rig->ResetCam();
    SetMoveAndSelect(true);
    if (IGRezuvHavenPanel* hud = Hud()) SetActive(hud->camSetting, true);
    Close();
}

} // namespace Rezuv_Haven
