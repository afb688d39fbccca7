/*
 * Keeps the moving animation on while the runner runs and picks what follows: each frame from the
 * agent, on contact from the ladder tag.
 */
#include "modes/skarrow/bots/states/SkarrowEnemyRunState.h"

#include "modes/skarrow/bots/states/StateHelpers.h"

#include "shell/datas/BuildConstants.h"

#include "engine/nav/NavMeshAgent.h"

namespace skarrow {
namespace {

namespace Tags = shell::BuildConstants::Tags;

// A missing or disabled agent counts as off any link and is not asked.
bool OnLink(const SkarrowAiEnemy* e) {
    return e->agent && e->agent->enabled() && e->agent->isOnOffMeshLink();
}

} // namespace

using states::Anim;
using states::Touches;

void SkarrowEnemyRunState::Enter() {
    if (auto* a = Anim(_enemy)) a->Moving(true);
    _enemy->Enemy()->_stateEnemy = StateEnemy::Run;
}

void SkarrowEnemyRunState::Update() {
    if (!_enemy->Enemy()->IsMove()) {
        _enemy->SetState(_enemy->IdleState());
        // Idle is already entered here; going on could switch state twice in one frame.
        return;
    }
    if (OnLink(_enemy->Enemy())) _enemy->SetState(_enemy->JumpState());
}

void SkarrowEnemyRunState::OnCollisionEnter(const engine::Collision& collision) {
    if (Touches(collision, Tags::Ladder)) _enemy->SetState(_enemy->ClimState());
}

void SkarrowEnemyRunState::Exit() {
    if (auto* a = Anim(_enemy)) a->Moving(false);
}

} // namespace skarrow
