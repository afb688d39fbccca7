/*
 * Moves the bot from waypoint to waypoint and decides when to leave the ground. Contacts with a
 * ladder set one flag and a delayed call sets another; Update reads both along with the distance
 * to the destination and acts on the first rule that fits: climb, link, hop, then arrival. The
 * waypoint index is moved on before changing to a climb or link jump, because coming back through
 * Enter heads for whatever index is current.
 */
#include "modes/lava_mode/bots/states/RunState.h"
#include "modes/lava_mode/bots/states/ClimbState.h"
#include "modes/lava_mode/bots/states/IdleState.h"
#include "modes/lava_mode/bots/states/JumpState.h"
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

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace lava_mode::LavaMode {

void RunState::Enter() {
    LMEnemy& e = _lmEnemy->Enemy();
    // ClimbState leaves the body kinematic on its way out.
    if (e.Rigi()) e.Rigi()->SetIsKinematic(false);
    if (e.Anim()) e.Anim()->IsMove(true);
    Resume();
    if (!e.IsInLava()) {
        // One hop is scheduled per entry, so bots that start together hop at different times. The
        // next is scheduled when the bot comes back to this state.
        const float delay = engine::Random::Range(kHopMinDelay, kHopMaxDelay);
        _tweenJump = engine::Tweens::DelayedCall(
                         delay, [this] { _isJump = true; }, true)
                         .SetLink(&e);
    }
}

void RunState::Resume() {
    LMEnemy& e = _lmEnemy->Enemy();
    // The agent has to be on before it can be asked about the mesh. Exit may have stopped it,
    // hence the restart.
    e.SetAgentOn(true);
    if (e.Agent() && e.Agent()->isOnNavMesh()) e.Agent()->SetIsStopped(false);
    e.HeadForCurrentWaypoint();
}

void RunState::Exit() {
    LMEnemy& e = _lmEnemy->Enemy();
    if (e.Anim()) e.Anim()->IsMove(false);
    // Otherwise a hop could come due while another state is running.
    _tweenJump.Kill();
    // An agent on a link is left moving, as JumpState depends on it to finish the crossing.
    if (e.Agent() && e.Agent()->enabled() && e.Agent()->isOnNavMesh() && !e.AgentOnLink())
        e.Agent()->SetIsStopped(true);
    // The end of the contact may reach another state, so the flag cannot wait for OnCollisionExit.
    _isClimb = false;
}

// The first rule that applies.
void RunState::Update() {
    LMEnemy& e = _lmEnemy->Enemy();
    if (e.Info().HP < 0) return;
    const float toDestination = e.DistanceToDestination();
    // Touching the ladder is not enough; the bot must also be near its foot. At 0.25 m from
    // waypoint 3 while touching, the index becomes 4 and the climb starts.
    if (toDestination < kClimbReach && _isClimb) {
        _isClimb = false;
        e.SetCurrentWaypoint(e.CurrentWaypoint() + 1);
        _lmEnemy->ChangeState(_lmEnemy->ClimbState());
        return;
    }
    if (e.AgentOnLink()) {
        e.SetCurrentWaypoint(e.CurrentWaypoint() + 1);
        _lmEnemy->ChangeState(_lmEnemy->JumpState());
        return;
    }
    if (_isJump && !_isClimb) {
        const int next = e.CurrentWaypoint() + 1;
        // Hops are for level stretches: with the bot at height 0, a next waypoint at 0.4 allows
        // one and at 2 does not. A refused hop stays due and the arrival rule below still runs.
        // With no next waypoint the hop is allowed.
        const bool level = !e.HasWaypoint(next) ||
                           std::fabs(e.WaypointPosition(next).y - e.transform()->position().y) < kHopMaxRise;
        if (level) {
            _isJump = false;
            // At 3 m the hop counts as reaching the waypoint and the bot lands heading for the
            // next; at 6 m it keeps its present target.
            if (toDestination < kHopReach) e.SetCurrentWaypoint(next);
            _lmEnemy->ChangeState(_lmEnemy->JumpState());
            return;
        }
    }
    // A distance read while the path is still being computed is not taken as arrival, which could
    // skip a waypoint.
    if (toDestination < kArrive && !(e.Agent() && e.Agent()->pathPending())) {
        e.SetCurrentWaypoint(e.CurrentWaypoint() + 1);
        if (!e.HasWaypoint(e.CurrentWaypoint())) {
            _lmEnemy->ChangeState(_lmEnemy->IdleState());
            return;
        }
        // No state change happens here, so Enter will not set the new destination.
        e.HeadForCurrentWaypoint();
    }
}

void RunState::OnCollisionEnter(const engine::Collision& collision) {
    if (Touches(collision, shell::BuildConstants::Tags::Ladder)) _isClimb = true;
}

void RunState::OnCollisionExit(const engine::Collision& collision) {
    if (Touches(collision, shell::BuildConstants::Tags::Ladder)) _isClimb = false;
}

} // namespace lava_mode::LavaMode
