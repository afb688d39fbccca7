/*
 * Speeds the agent up for the crossing of a link and ends at the first contact, choosing run or
 * idle by IsMove.
 */
#include "modes/skarrow/bots/states/skarrowJumpState.h"

#include "modes/skarrow/bots/states/StateHelpers.h"

#include "engine/nav/NavMeshAgent.h"

namespace skarrow {
namespace {

constexpr float kJumpSpeedFactor = 3; // the agent runs faster over a link

} // namespace

using states::Anim;
using states::Touches;

void skarrowJumpState::Enter() {
    if (auto* a = Anim(_enemy)) a->Jump(true);
    if (auto& agent = _enemy->Enemy()->agent) agent->speed *= kJumpSpeedFactor;
}

void skarrowJumpState::OnCollisionEnter(const engine::Collision& /*collision*/) {
    SkarrowAiEnemy* e = _enemy->Enemy();
    if (e->IsMove())
        _enemy->SetState(_enemy->RunState());
    else
        _enemy->SetState(_enemy->IdleState());
}

void skarrowJumpState::Exit() {
    if (auto* a = Anim(_enemy)) a->Jump(false);
    // Undoes Enter by division, not from a saved value: 2 goes to 6 and back to 2.
    if (auto& agent = _enemy->Enemy()->agent) agent->speed /= kJumpSpeedFactor;
}

} // namespace skarrow
