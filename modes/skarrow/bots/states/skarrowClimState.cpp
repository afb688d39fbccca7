/*
 * Swaps path following for a fixed upward velocity while the runner is on a ladder. Enter and Exit
 * form a pair, so the agent returns and the path restarts whichever state comes next.
 */
#include "modes/skarrow/bots/states/skarrowClimState.h"

#include "modes/skarrow/bots/states/StateHelpers.h"

#include "shell/datas/BuildConstants.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"

namespace skarrow {
namespace {

namespace Tags = shell::BuildConstants::Tags;
constexpr float kClimbSpeed = 2; // upward, while climbing

} // namespace

using states::Anim;
using states::Touches;

void skarrowClimState::Enter() {
    SkarrowAiEnemy* e = _enemy->Enemy();
    e->StopFindPath();
    // With the agent off, the velocity set in PhysicsUpdate is not competing with its steering.
    if (e->agent) e->agent->SetEnabled(false);
    _isClimbing = true;
    e->_stateEnemy = StateEnemy::Climbing;
}

void skarrowClimState::PhysicsUpdate() {
    if (!_isClimbing) return;
    SkarrowAiEnemy* e = _enemy->Enemy();
    if (e->rb) e->rb->SetVelocity({0, kClimbSpeed, 0});
    if (auto* a = Anim(_enemy)) a->SetRunState(1, 1);
}

void skarrowClimState::OnCollisionExit(const engine::Collision& collision) {
    if (!Touches(collision, Tags::Ladder)) return;
    _isClimbing = false;
    _enemy->SetState(_enemy->RunState());
}

void skarrowClimState::Exit() {
    SkarrowAiEnemy* e = _enemy->Enemy();
    if (e->agent) e->agent->SetEnabled(true);
    // Comes after the agent is enabled, and picks up at the runner's own waypointIndex.
    e->RestartFindPath(e->waypointIndex);
}

} // namespace skarrow
