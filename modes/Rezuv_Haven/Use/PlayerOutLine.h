#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/RaycastHit.h"

#include <functional>

namespace engine {
class GameObject;
struct Ray;
} // namespace engine

namespace Rezuv_Haven {

class ObjectCanUse;

// The shared player's look ray: every frame a ray along the main camera's view picks the usable object
// under the crosshair, outlines it (one outline at a time) and unlocks the HUD's use button. Joins the
// player with the haven's other parts and stays; it runs while the player's character is active, so
// while a car is driven (the character off) the car stays the current one.
//
// A hit on something without an outline keeps the usable object and the use button as they were.
class PlayerOutLine : public engine::Behaviour {
public:
    int layerMask = 0;                          // authored: the layers of usable objects
    float distanceRay = 8.f;                    // authored: reach from the camera, metres
    engine::RaycastHit hit;                     // the last hit, valid in its frame
    engine::Ref<engine::GameObject> currenthit; // the outline this part switched on

    // The player's usable object under the crosshair, or none.
    engine::Ref<ObjectCanUse> objectCanUse;
    // The car under the crosshair goes to the player's PlayerCar (its controller sits on the object of
    // its ObjectCanUse{Car}); none when the ray meets nothing. The use button enters it.

    // Tests swap the cast; the default is the physics ray against the scene.
    std::function<bool(const engine::Ray&, engine::RaycastHit&, float, int)> cast;

    engine::GameObject* CurrentHit() const;

    void Update() override;

private:
    void SwitchOff();
    void Pick(ObjectCanUse& usable);
};

} // namespace Rezuv_Haven
