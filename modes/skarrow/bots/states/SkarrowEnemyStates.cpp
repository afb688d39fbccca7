/*
 * Carries out the runner's behaviour state by state, with all lasting data kept in the runner
 * behind _enemy->Enemy(). Idle and run swap on IsMove, run leads to jump on an off-mesh link and
 * to climb on a ladder, and those two lead back. SetState calls the old state's Exit before the
 * new Enter, which is what lets Exit undo the changes Enter made to the agent and the animation.
 */
#include "modes/skarrow/bots/states/SkarrowEnemyStates.h"

#include "modes/skarrow/bots/SkarrowAiEnemy.h"
#include "modes/skarrow/bots/states/SkarrowEnemyStateMachine.h"

#include "shell/datas/BuildConstants.h"
#include "shell/player/PlayerAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace skarrow {
namespace {

namespace Tags = shell::BuildConstants::Tags;

// Multiplied in by Enter and divided out by Exit: a speed of 1.5 becomes 4.5, then 1.5 again.
constexpr float kJumpSpeedFactor = 3;
constexpr float kClimbSpeed = 2;

shell::Fennick_reskin::PlayerAnimator* Anim(SkarrowEnemyStateMachine* m) {
    return m->Enemy()->Animator.get();
}

// A contact without a game object matches no tag.
bool Touches(const engine::Collision& collision, std::string_view tag) {
    const engine::GameObject* other = collision.gameObject();
    return other && other->CompareTag(tag);
}

bool OnLink(const SkarrowAiEnemy* e) {
    return e->agent && e->agent->enabled() && e->agent->isOnOffMeshLink();
}

} // namespace

void SkarrowEnemyIdleState::Enter() {
    _enemy->Enemy()->_stateEnemy = StateEnemy::Idle;
    if (auto* a = Anim(_enemy)) a->SetIDle();
}

void SkarrowEnemyIdleState::Update() {
    if (_enemy->Enemy()->IsMove()) _enemy->SetState(_enemy->RunState());
}

void SkarrowEnemyRunState::Enter() {
    if (auto* a = Anim(_enemy)) a->Moving(true);
    _enemy->Enemy()->_stateEnemy = StateEnemy::Run;
}

void SkarrowEnemyRunState::Update() {
    if (!_enemy->Enemy()->IsMove()) {
        _enemy->SetState(_enemy->IdleState());
        // The machine is in idle by now, so the link test must not run.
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

void skarrowJumpState::Enter() {
    if (auto* a = Anim(_enemy)) a->Jump(true);
    if (auto& agent = _enemy->Enemy()->agent) agent->speed *= kJumpSpeedFactor;
}

// Any contact counts as landing, whatever its tag.
void skarrowJumpState::OnCollisionEnter(const engine::Collision& /*collision*/) {
    SkarrowAiEnemy* e = _enemy->Enemy();
    if (e->IsMove())
        _enemy->SetState(_enemy->RunState());
    else
        _enemy->SetState(_enemy->IdleState());
}

void skarrowJumpState::Exit() {
    if (auto* a = Anim(_enemy)) a->Jump(false);
    if (auto& agent = _enemy->Enemy()->agent) agent->speed /= kJumpSpeedFactor;
}

void skarrowClimState::Enter() {
    SkarrowAiEnemy* e = _enemy->Enemy();
    e->StopFindPath();
    if (e->agent) e->agent->SetEnabled(false);
    _isClimbing = true;
    e->_stateEnemy = StateEnemy::Climbing;
}

void skarrowClimState::PhysicsUpdate() {
    if (!_isClimbing) return;
    SkarrowAiEnemy* e = _enemy->Enemy();
    // Replaces the whole velocity, so sideways motion and falling are cancelled on each physics
    // step.
    if (e->rb) e->rb->SetVelocity({0, kClimbSpeed, 0});
    if (auto* a = Anim(_enemy)) a->SetRunState(1, 1);
}

void skarrowClimState::OnCollisionExit(const engine::Collision& collision) {
    if (!Touches(collision, Tags::Ladder)) return;
    _isClimbing = false;
    // Runs Exit first, so the agent is on again before the run state's first Update.
    _enemy->SetState(_enemy->RunState());
}

void skarrowClimState::Exit() {
    SkarrowAiEnemy* e = _enemy->Enemy();
    if (e->agent) e->agent->SetEnabled(true);
    e->RestartFindPath(e->waypointIndex);
}

void SkarrowDeathState::Enter() {
    SkarrowAiEnemy* e = _enemy->Enemy();
    if (auto* a = Anim(_enemy)) a->Die();
    e->IsDie = true;
    e->_stateEnemy = StateEnemy::Death;
}

} // namespace skarrow
