/*
 * Casts a ray from the main camera each Update and turns the result into three linked states: the
 * outline shown, the HUD's use button and the player's current car. A miss clears all three; a hit
 * on an object with an outline goes to Pick, which sets them, the car only for a Car. currenthit
 * remembers the lit outline, so SwitchOff can put it out before another is shown. The HUD and
 * PlayerCar are looked up at each use and skipped when absent.
 */
#include "modes/Rezuv_Haven/Use/PlayerOutLine.h"

#include "modes/Rezuv_Haven/Car/DusklinCarController.h"
#include "modes/Rezuv_Haven/Car/PlayerCar.h"
#include "modes/Rezuv_Haven/HavenParts.h"
#include "modes/Rezuv_Haven/Use/ObjectCanUse.h"
#include "modes/Rezuv_Haven/ui/IGRezuvHavenPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace Rezuv_Haven {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void ShowUse(bool usable) {
    IGRezuvHavenPanel* hud = Hud();
    if (!hud) return;
    SetActive(hud->img_LockUse, !usable);
    SetActive(hud->btnUse, usable);
}

} // namespace

engine::GameObject* PlayerOutLine::CurrentHit() const {
    return currenthit.get();
}

void PlayerOutLine::Update() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // Filled only while empty, so a cast set beforehand stays.
    if (!cast)
        cast = [](const engine::Ray& ray, engine::RaycastHit& out, float range, int mask) {
            return engine::Physics::Raycast(ray.origin, ray.direction, out, range, mask);
        };
    const engine::Transform* eye = camera->transform();
    if (!cast(engine::Ray{eye->position(), engine::Normalized(eye->forward())}, hit, distanceRay,
              layerMask)) {
        SwitchOff();
        ShowUse(false);
        objectCanUse = nullptr;
        if (auto* car = GetComponent<PlayerCar>()) car->currentCar = nullptr;
        if (IGRezuvHavenPanel* hud = Hud()) hud->objectCanUse = ObjectType::None;
        return;
    }
    engine::Transform* hitTransform = hit.transform();
    ObjectCanUse* usable = hitTransform ? hitTransform->gameObject()->GetComponent<ObjectCanUse>() : nullptr;
    engine::GameObject* outline = usable ? usable->OutLine() : nullptr;
    // The lit outline is left alone while the ray stays on its object.
    if (currenthit && currenthit.get() != outline) SwitchOff();
    if (!outline) return;
    Pick(*usable);
}

void PlayerOutLine::SwitchOff() {
    SetActive(currenthit, false);
    currenthit = nullptr;
}

void PlayerOutLine::Pick(ObjectCanUse& usable) {
    currenthit = usable.outLine;
    SetActive(currenthit, true);
    ShowUse(true);
    objectCanUse = &usable;
    // Picking a ball leaves currentCar as it was.
    if (auto* car = GetComponent<PlayerCar>(); car && usable.objectType == ObjectType::Car)
        car->currentCar = usable.GetComponent<DusklinCarController>();
    if (IGRezuvHavenPanel* hud = Hud()) hud->objectCanUse = usable.objectType;
}

} // namespace Rezuv_Haven
