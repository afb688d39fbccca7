/*
 * Finds the car in the middle of the player's view each frame and keeps the outline, the player's
 * current car and the HUD's use button in step with it. The remembered car tells when the look has
 * moved on.
 */
#include "modes/Rezuv_Haven/Car/CarLookRay.h"

#include "modes/Rezuv_Haven/Car/Car.h"
#include "modes/Rezuv_Haven/Car/DusklinCarController.h"
#include "modes/Rezuv_Haven/Car/PlayerCar.h"
#include "modes/Rezuv_Haven/HavenParts.h"
#include "modes/Rezuv_Haven/ui/IGRezuvHavenPanel.h"

#include "shell/datas/BuildConstants.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"

namespace Rezuv_Haven {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

// Climbs from the collider through its parents to the nearest controller, since the hit collider
// may sit on a child of the car. Null when there is no collider or no controller above it.
DusklinCarController* CarOf(const engine::Collider* collider) {
    for (engine::Transform* t = collider ? collider->transform() : nullptr; t; t = t->parent())
        if (auto* car = t->gameObject()->GetComponent<DusklinCarController>()) return car;
    return nullptr;
}

} // namespace

void CarLookRay::SetOutline(bool on) const {
    if (looked_ && looked_->car && looked_->car->outLine) looked_->car->outLine->SetEnabled(on);
}

void CarLookRay::Update() {
    engine::Camera* camera = engine::Camera::main();
    IGRezuvHavenPanel* hud = Hud();
    // The ray must sit on the same object as PlayerCar; without it Update does nothing.
    PlayerCar* player = GetComponent<PlayerCar>();
    if (!camera || !hud || !player || !hud->gameObject()->activeInHierarchy()) return;
    const engine::Transform* eye = camera->transform();
    engine::RaycastHit hit;
    DusklinCarController* car = nullptr;
    if (engine::Physics::Raycast(eye->position(), eye->forward(), hit, distanceRay,
                                 shell::BuildConstants::Layers::ObjUseMask))
        car = CarOf(hit.collider);
    // Outlines change only when the look does: the old car's goes off while looked_ still points
    // to it, then the new one's goes on.
    if (car != looked_.get()) {
        SetOutline(false);
        looked_ = car;
        SetOutline(true);
    }
    if (car) {
        player->currentCar = car;
        hud->objectCanUse = ObjectCanUseType::Car;
        SetActive(hud->img_LockUse, false);
        SetActive(hud->btnUse, true);
    } else if (hud->objectCanUse == ObjectCanUseType::Car) {
        // Cleared only while the HUD's use is Car, so a use set for another kind of object is left
        // alone.
        player->currentCar = {};
        hud->objectCanUse = ObjectCanUseType::None;
        SetActive(hud->img_LockUse, true);
        SetActive(hud->btnUse, false);
    }
}

} // namespace Rezuv_Haven
