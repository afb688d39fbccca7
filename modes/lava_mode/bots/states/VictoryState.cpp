/*
 * Puts the bot into its winning pose in one Enter and requests no further state.
 */
#include "modes/lava_mode/bots/states/VictoryState.h"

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

void VictoryState::Enter() {
    LMEnemy& e = _lmEnemy->Enemy();
    // The bot may come straight from ClimbState, which leaves the agent off and the body
    // kinematic, so both are restored.
    e.SetAgentOn(true);
    if (e.Rigi()) e.Rigi()->SetIsKinematic(false);
    if (e.Anim()) e.Anim()->Win();
}

} // namespace lava_mode::LavaMode
