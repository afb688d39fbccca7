/*
 * Lifts the bot up a ladder with its rigidbody instead of the nav agent. Enter swaps the agent for
 * the body, each physics step renews the upward speed, and the end of the ladder contact hands
 * over to RunState, which turns the agent back on.
 */
#include "modes/lava_mode/bots/states/ClimbState.h"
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

namespace lava_mode::LavaMode {

void ClimbState::Enter() {
    LMEnemy& e = _lmEnemy->Enemy();
    _isClimbing = true;
    if (e.Anim()) e.Anim()->Climb(true);
    e.SetAgentOn(false);
    if (e.Rigi()) {
        // A kinematic body ignores velocity, so this must come before the climb can move it.
        e.Rigi()->SetIsKinematic(false);
        e.Rigi()->SetVelocity({0, 0, 0});
    }
}

void ClimbState::Exit() {
    LMEnemy& e = _lmEnemy->Enemy();
    _isClimbing = false;
    if (e.Anim()) e.Anim()->Climb(false);
    if (e.Rigi()) {
        // Clears the climb speed while the body is still dynamic, so none of it carries into the
        // next state.
        e.Rigi()->SetVelocity({0, 0, 0});
        e.Rigi()->SetIsKinematic(true);
    }
}

void ClimbState::PhysicsUpdate() {
    LMEnemy& e = _lmEnemy->Enemy();
    // Set anew each step, so gravity cannot build up; zero x and z keep the climb vertical.
    if (_isClimbing && e.Rigi()) e.Rigi()->SetVelocity({0, e.Info().ClimbSpeed, 0});
}

void ClimbState::OnCollisionExit(const engine::Collision& collision) {
    if (_isClimbing && Touches(collision, shell::BuildConstants::Tags::Ladder))
        _lmEnemy->ChangeState(_lmEnemy->RunState());
}

} // namespace lava_mode::LavaMode
