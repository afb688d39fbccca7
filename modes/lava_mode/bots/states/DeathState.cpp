/*
 * Takes the bot out of play in a single Enter and asks for no further state itself, so a reused
 * bot has to be moved on from outside.
 */
#include "modes/lava_mode/bots/states/DeathState.h"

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

void DeathState::Enter() {
    LMEnemy& e = _lmEnemy->Enemy();
    e.SetAgentOn(false);
    if (e.Rigi()) e.Rigi()->SetIsKinematic(true);
    if (e.Anim()) e.Anim()->Die();
    // Comes last, once the agent, body and animation have been dealt with.
    e.ReturnToPool();
}

} // namespace lava_mode::LavaMode
