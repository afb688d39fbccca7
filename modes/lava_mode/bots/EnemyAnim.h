#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}

namespace lava_mode::LavaMode {

// A racer bot's animation calls over its animator.
class EnemyAnim : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> _anim; // authored

    void SetIDle();
    void IsMove(bool isMove);
    void IsJump(bool isJump);
    void Die();
    void Climb(bool isClimb);
    void Win();
};

} // namespace lava_mode::LavaMode
