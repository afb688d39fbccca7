/*
 * Holds the bot still until it reports movement, then switches to RunState. JumpState also comes
 * through here after a link crossing, and RunState when the path has run out of waypoints.
 */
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

namespace lava_mode::LavaMode {

void IdleState::Enter() {
    LMEnemy& e = _lmEnemy->Enemy();
    if (e.Anim()) e.Anim()->SetIDle();
    // The agent is touched only when it is enabled and on the mesh; a bot still falling after its
    // spawn may be neither.
    if (e.Agent() && e.Agent()->enabled() && e.Agent()->isOnNavMesh()) e.Agent()->SetVelocity({0, 0, 0});
}

void IdleState::Update() {
    if (_lmEnemy->Enemy().IsMove()) _lmEnemy->ChangeState(_lmEnemy->RunState());
}

void IdleState::OnCollisionEnter(const engine::Collision& collision) {
    // The agent is turned on at ground contact rather than in Enter, since it needs walkable
    // ground under it.
    if (Touches(collision, shell::BuildConstants::Tags::Ground)) _lmEnemy->Enemy().SetAgentOn(true);
}

} // namespace lava_mode::LavaMode
