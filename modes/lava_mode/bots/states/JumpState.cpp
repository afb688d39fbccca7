/*
 * Handles two kinds of jump, told apart by whether the agent is on an off-mesh link at Enter. On a
 * link the agent does the crossing, and the first physics step after it leads to IdleState.
 * Otherwise the first physics step launches the body, and a later contact leads to RunState or, at
 * a ladder, to ClimbState.
 */
#include "modes/lava_mode/bots/states/JumpState.h"
#include "modes/lava_mode/bots/states/ClimbState.h"
#include "modes/lava_mode/bots/states/IdleState.h"
#include "modes/lava_mode/bots/states/RunState.h"
#include "modes/lava_mode/bots/states/StateHelpers.h"

#include "modes/lava_mode/bots/EnemyAnim.h"
#include "modes/lava_mode/bots/LMEnemy.h"
#include "modes/lava_mode/bots/LMEnemyStateMachine.h"

#include "shell/datas/BuildConstants.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

namespace lava_mode::LavaMode {

// From v² = 2gh: a height of 1.25 under gravity -10 gives sqrt(2 * 1.25 * 10) = 5 m/s. A negative
// height counts as 0, and the sign of gravity does not matter.
float JumpState::TakeOffSpeed(float jumpForce, float gravityY) {
    return std::sqrt(2 * std::max(jumpForce, 0.f) * std::fabs(gravityY));
}

void JumpState::Enter() {
    LMEnemy& e = _lmEnemy->Enemy();
    if (e.Rigi()) e.Rigi()->SetIsKinematic(false);
    if (e.Anim()) e.Anim()->IsJump(true);
    // A link crossing counts as already jumping, which keeps PhysicsUpdate from launching the body
    // as well.
    _isJump = e.AgentOnLink();
    // Exit doubles this again, so each Enter needs its Exit or the bot's speed drifts.
    if (e.Agent()) e.Agent()->speed *= 0.5f;
}

void JumpState::Exit() {
    LMEnemy& e = _lmEnemy->Enemy();
    e.SetAgentOn(true);
    if (e.Anim()) e.Anim()->IsJump(false);
    if (e.Agent()) e.Agent()->speed *= 2;
    // A later link crossing relies on this being false to find its way out in PhysicsUpdate.
    _isFinishJump = false;
}

void JumpState::PhysicsUpdate() {
    LMEnemy& e = _lmEnemy->Enemy();
    if (e.AgentOnLink()) return; // the agent crosses the link at half speed
    if (!_isJump) {
        // Read before the agent is switched off below, so the hop keeps the running speed; without
        // an enabled agent it goes straight up.
        const engine::Vector3 v =
            e.Agent() && e.Agent()->enabled() ? e.Agent()->velocity() : engine::Vector3{0, 0, 0};
        if (e.Rigi())
            e.Rigi()->SetVelocity({v.x, TakeOffSpeed(e.Info().JumpForce, engine::Physics::gravity().y), v.z});
        e.SetAgentOn(false);
        _isJump = _isFinishJump = true;
        return;
    }
    // Reached with the flag false only after a link crossing has ended; a hop waits for its
    // landing contact instead.
    if (!_isFinishJump) _lmEnemy->ChangeState(_lmEnemy->IdleState());
}

void JumpState::OnCollisionEnter(const engine::Collision& collision) {
    // Contacts before the launch are ignored, or the ground underfoot could end the hop before it
    // starts.
    if (!_isJump) return;
    if (Touches(collision, shell::BuildConstants::Tags::Ladder)) {
        _lmEnemy->ChangeState(_lmEnemy->ClimbState());
        return;
    }
    if (!_lmEnemy->Enemy().AgentOnLink()) _lmEnemy->ChangeState(_lmEnemy->RunState());
}

} // namespace lava_mode::LavaMode
