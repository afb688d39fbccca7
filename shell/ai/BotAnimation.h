#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace shell::Fennick_reskin {

// Sets the animator parameters of a bot's model by name; sits on the model beside its animator.
class BotAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    // The owning bot, for the prison bots' own use; the calls below do not read it.
    engine::Ref<engine::Behaviour> bot;

    void Move();
    void Idle();
    void BotAttack();
    void Die();
    void State(float state);
};

} // namespace shell::Fennick_reskin
