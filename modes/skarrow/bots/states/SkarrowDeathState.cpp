/*
 * Plays the die animation and marks the runner dead through IsDie and _stateEnemy; no handler here
 * leads out again.
 */
#include "modes/skarrow/bots/states/SkarrowDeathState.h"

#include "modes/skarrow/bots/states/StateHelpers.h"

namespace skarrow {

using states::Anim;
using states::Touches;

void SkarrowDeathState::Enter() {
    SkarrowAiEnemy* e = _enemy->Enemy();
    if (auto* a = Anim(_enemy)) a->Die();
    e->IsDie = true;
    e->_stateEnemy = StateEnemy::Death;
}

} // namespace skarrow
