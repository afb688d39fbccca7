/*
 * Holds the runner in its standing pose and polls IsMove each frame, handing over to the run state
 * once it is true.
 */
#include "modes/skarrow/bots/states/SkarrowEnemyIdleState.h"

#include "modes/skarrow/bots/states/StateHelpers.h"

namespace skarrow {

using states::Anim;
using states::Touches;

void SkarrowEnemyIdleState::Enter() {
    _enemy->Enemy()->_stateEnemy = StateEnemy::Idle;
    if (auto* a = Anim(_enemy)) a->SetIDle();
}

void SkarrowEnemyIdleState::Update() {
    if (_enemy->Enemy()->IsMove()) _enemy->SetState(_enemy->RunState());
}

} // namespace skarrow
