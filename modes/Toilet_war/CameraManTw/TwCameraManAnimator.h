/*
 * Declares the small set of animation calls for a camera man, so callers need not know the
 * parameter names, which stay in the implementation.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

namespace Toilet_war {

// A camera man's animation parameters.
class TwCameraManAnimator : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;

    void Awake() override;
    void SetMove(bool isMove);
    void SetIdle();
    void SetDie();
    void SetAttack();
    void SetWin();

private:
    void Trigger(const char* name);
};

} // namespace Toilet_war
