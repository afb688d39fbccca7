#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <memory>

namespace engine {
class AnimatorController;
}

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

    // The animator a bot's model runs: idle, run, attack and dead poses on the triggers above (one shared
    // instance).
    static std::shared_ptr<engine::AnimatorController> Controller();
};

} // namespace shell::Fennick_reskin
