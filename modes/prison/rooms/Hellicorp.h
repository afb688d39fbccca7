#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace prison {

// The gate yard's helicopter, the course's second ending: the player climbs in through its trigger, it
// flies off for 5 s and the win popup opens.
class Hellicorp : public engine::Behaviour {
public:
    static constexpr float kFlightSeconds = 5;

    engine::Vector3 euler1;    // authored: final local rotation, degrees
    engine::Vector3 localPos1; // authored: final local position
    engine::Ref<engine::GameObject> camfollow;

    void OnTriggerEnter(engine::Collider* other) override;
    void MoveEndGame();
};

} // namespace prison
