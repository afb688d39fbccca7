/*
 * Passes a bot's movement and outcome to its Animator as triggers and flags, and does nothing when
 * no animator is set.
 */
#include "modes/lava_mode/bots/EnemyAnim.h"

#include "shell/player/AnimatorParameters.h"

#include "engine/anim/Animator.h"

namespace lava_mode::LavaMode {

using P = shell::AnimatorParameters;

void EnemyAnim::SetIDle() {
    if (_anim) _anim->SetTrigger(P::IDLE);
}
void EnemyAnim::IsMove(bool isMove) {
    if (_anim) _anim->SetBool(P::IS_MOVE, isMove);
}
void EnemyAnim::IsJump(bool isJump) {
    if (_anim) _anim->SetBool(P::IS_JUMP, isJump);
}
void EnemyAnim::Die() {
    if (_anim) _anim->SetTrigger(P::DEAD);
}
void EnemyAnim::Climb(bool isClimb) {
    if (!_anim) return;
    _anim->SetBool(P::IS_LADDER, isClimb);
    // Set to 1 on leaving the ladder as well as on entering it.
    _anim->SetFloat(P::RUN_STATE, 1);
}
void EnemyAnim::Win() {
    if (_anim) _anim->SetTrigger(P::WIN);
}

} // namespace lava_mode::LavaMode
