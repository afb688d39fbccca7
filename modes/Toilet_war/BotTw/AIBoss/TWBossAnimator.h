/*
 * Declares the component that the boss's states call to start animations, which keeps the
 * Animator's parameter names out of their code.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

namespace Toilet_war {

// The boss's animation triggers.
class TWBossAnimator : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;

    void Awake() override;
    void SetIdle();
    void SetMove();
    void Attack();
    void SetDie();
    void SetAttack(bool isAttack);

private:
    void Trigger(const char* name);
};

} // namespace Toilet_war
