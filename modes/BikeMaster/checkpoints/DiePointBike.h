#pragma once
#include "engine/core/Behaviour.h"

namespace BikeMaster {

// A deadly zone of the course: the bike that enters it dies.
class DiePointBike : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider* other) override;
};

} // namespace BikeMaster
