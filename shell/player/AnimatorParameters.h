/*
 * Gathers the animator parameter ids and layer indexes in one place, so that code drives animators
 * with integers instead of repeating strings. The ids are constexpr, so they are hashed at compile
 * time and cost nothing at run time.
 */
#pragma once
#include "engine/anim/AnimatorController.h"

namespace shell {

// The program-wide animator parameter ids, made from their names. One name may be set both as a bool and
// as a trigger ("isJump", "win").
struct AnimatorParameters {
    // An id depends on the quoted text, not on the constant's name. A changed letter still
    // compiles but gives an id that no longer matches the animator's parameter, so "is_win" and
    // "win" are separate parameters.
    static constexpr int JUMP = engine::AnimatorHash("Jump");
    static constexpr int IDLE = engine::AnimatorHash("Idle");
    static constexpr int IS_MOVE = engine::AnimatorHash("isMove");
    static constexpr int IS_JUMP = engine::AnimatorHash("isJump");
    static constexpr int RUN_STATE = engine::AnimatorHash("run_state");
    static constexpr int IS_LADDER = engine::AnimatorHash("IsLadder");
    static constexpr int IS_FLY = engine::AnimatorHash("isFly");
    static constexpr int DEAD = engine::AnimatorHash("Dead");
    static constexpr int CLIMB_UP = engine::AnimatorHash("climbUp");
    static constexpr int WEAPON_TYPE = engine::AnimatorHash("weapon_type");
    static constexpr int IS_BOOM = engine::AnimatorHash("is_Boom");
    static constexpr int IS_CLICK = engine::AnimatorHash("is_Click");
    static constexpr int IS_BASKETBALL = engine::AnimatorHash("is_Basketball");
    static constexpr int IS_WIN = engine::AnimatorHash("is_win");
    static constexpr int IS_ATTACK = engine::AnimatorHash("is_attack");
    static constexpr int WIN = engine::AnimatorHash("win");
    static constexpr int IS_SWIM = engine::AnimatorHash("isSwim");
    static constexpr int SWIMMOVE = engine::AnimatorHash("SwimMove");
    static constexpr int SWIMSTOP = engine::AnimatorHash("SwimStop");
    // Hashes the same text as IS_BASKETBALL, so both constants hold one id and setting either
    // drives the same parameter.
    static constexpr int IS_BASKETBALL_2 = engine::AnimatorHash("is_Basketball");
    static constexpr int IS_HIDING = engine::AnimatorHash("isHiding");
    static constexpr int Stun = engine::AnimatorHash("Stun");

    // Animator layers the player's parts drive.
    static constexpr int kCarryLayer = 1;
    // Layer constants are positions in the animator controller, so reordering its layers means
    // changing these numbers.
    static constexpr int kBazookaLayer = 2;
    static constexpr int kHammerLayer = 6;
};

} // namespace shell
