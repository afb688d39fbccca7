#pragma once
#include "modes/Toilet_war/Interface/TWTargetRef.h"

#include "engine/core/Behaviour.h"

namespace Toilet_war {

// A camera man's homing missile, taken from the shared pool: it flies at its target's centre and bursts
// on the first boss it touches, hurting its own target; a target gone or dead makes it burst harmlessly.
class TWMissile : public engine::Behaviour {
public:
    static constexpr float kSpeed = 14; // metres a second
    static constexpr int kDamage = 2;

    TWTargetRef target;
    float speed = 0;

    void SetInfo(TWTargetRef attackTarget);
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnDisable() override;

private:
    void GiveBack();
};

} // namespace Toilet_war
