#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace Rezuv_Haven {

class DusklinCarController;

// The player's look at the cars: the camera's centre line, up to `distanceRay`, against the usable
// layer. A car there is outlined, becomes the player's current car and unlocks the HUD's use button;
// looking away switches its outline off and locks the button again. The usable-object look ray, which
// outlines balls and cars alike, takes this over.
class CarLookRay : public engine::Behaviour {
public:
    float distanceRay = 8;

    void Update() override;

private:
    void SetOutline(bool on) const;
    engine::Ref<DusklinCarController> looked_; // the car whose outline this ray switched on
};

} // namespace Rezuv_Haven
