#pragma once
#include "shell/player/PlayerStates.h"
#include "shell/player/WeaponType.h"

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

namespace shell::Fennick_reskin {

class PlayerOutFit;

// The one way code drives the shared character's animation: each call sets one parameter or layer weight
// of the current body's animator, which follows the outfit's body switches on its own.
class PlayerAnimator : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> box;    // the carried-box prop
    engine::Ref<engine::GameObject> ladder; // the carried-ladder prop
    engine::Ref<PlayerOutFit> outFit;

    engine::Animator* Animator() const { return animator.get(); }

    void Start() override;

    void SetIDle();
    void Moving(bool isMove);
    void Jump(bool isJump);
    void JumpTrigger();
    // Playback freezes while a non-base move state (the ladder) has no speed.
    void SetRunState(float state, float speed);
    void Fly(bool isFly);
    void Die();
    void Attack();
    void SetWin(bool win);
    void OnWin();
    void Basketball(bool hasBall);
    void SetHiding(bool hiding);
    void Stunned();
    void PlayerStun(bool isStun);
    void ResetStunned();
    void Carry(CarryItemType type);
    void SetLadder(bool show);
    void SetBazoka(WeaponType weapon);
    void HideAndSeekAttack();

private:
    void Follow(engine::Animator* next) { animator = next; }
};

} // namespace shell::Fennick_reskin
