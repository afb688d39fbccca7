#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace Rezuv_Haven {

class DusklinCarController;

// The shared player's car: the one under the crosshair, or the one being driven.
class PlayerCar : public engine::Behaviour {
public:
    engine::Ref<DusklinCarController> currentCar;
};

// The shared player's car part, or null.
PlayerCar* PlayerCarPart();

} // namespace Rezuv_Haven
