/*
 * Keeps a shared list of the enabled cars and has each car set its camera, arrow and outline every
 * frame from isJoin. The list also tells whether any car is driven, which decides the crosshair.
 */
#include "modes/Rezuv_Haven/Car/Car.h"

#include "modes/Rezuv_Haven/Car/DusklinCarController.h"
#include "modes/Rezuv_Haven/Car/PlayerCar.h"
#include "modes/Rezuv_Haven/HavenParts.h"
#include "modes/Rezuv_Haven/Use/ObjectCanUse.h"
#include "modes/Rezuv_Haven/ui/IGRezuvHavenPanel.h"

#include "shell/manager/UIManager.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <vector>

namespace Rezuv_Haven {
namespace {

// Built on first use, so it exists whenever the first car is enabled.
std::vector<engine::Ref<Car>>& LiveCars() {
    static std::vector<engine::Ref<Car>> cars;
    return cars;
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    // Acts only on a real change, because the callers ask for the same state every frame.
    if (go && go->activeSelf() != on) go->SetActive(on);
}

} // namespace

const std::vector<engine::Ref<Car>>& Car::Live() {
    return LiveCars();
}

bool Car::AnyJoined() {
    return std::any_of(LiveCars().begin(), LiveCars().end(),
                       [](const engine::Ref<Car>& car) { return car && car->isJoin; });
}

void Car::OnEnable() {
    LiveCars().push_back(this);
}

void Car::OnDisable() {
    // Drops this car and also any reference whose car is gone.
    std::erase_if(LiveCars(), [this](const engine::Ref<Car>& car) { return !car || car.get() == this; });
}

void Car::Update() {
    // Every car decides the same from all of them, so the order of their updates does not matter; the
    // crosshair is the HUD's, left alone once the HUD is closed.
    const IGRezuvHavenPanel* hud = Hud();
    // The crosshair depends on all live cars, not on this one, so an idle car does not bring it
    // back while another is driven.
    if (const auto ui = shell::UIManager::Instance(); ui && hud && hud->IsVisible())
        SetActive(ui->RaycastTarget, !AnyJoined());
    if (isJoin) {
        SetActive(cam, true);
        SetActive(objArrow, false);
        if (objectCanUse) SetActive(objectCanUse->outLine, false);
        return;
    }
    SetActive(cam, false);
    SetActive(objArrow, true);
    const PlayerCar* player = PlayerCarPart();
    if (objectCanUse && player && player->currentCar) SetActive(objectCanUse->outLine, true);
}

} // namespace Rezuv_Haven
