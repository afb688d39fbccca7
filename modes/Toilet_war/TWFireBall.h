#pragma once
#include "modes/Toilet_war/Interface/TWTargetRef.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

#include <unordered_set>

namespace Toilet_war {

// A fireball boss's throw, taken from the shared pool: it flies straight at where its target stood and
// bursts on the floor or a wall, hurting every fighter near the burst once.
class TWFireBall : public engine::Behaviour {
public:
    static constexpr float kSpeed = 5;        // metres a second
    static constexpr float kBlastRadius = 2;  // metres
    static constexpr int kBlastColliders = 4; // at most this many colliders take part in a burst

    TWTargetRef target;
    float speedMove = 0;
    engine::Vector3 direction{};
    int damage = 0;
    int layerMask = 0; // authored: what the burst hurts
    std::unordered_set<int> instanceId;

    void SetInfo(TWTargetRef _target, int _damage);
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnDisable() override;

    // The burst at the fireball's place: an explosion effect and the damage.
    void Explode();
};

} // namespace Toilet_war
