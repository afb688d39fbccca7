/*
 * Runs a chase monster as five states, each with one action that works on the shared
 * MonsterController. A run starts in Move, which walks toward the target and gives way to Idle
 * once it is near or no longer valid. Idle waits, picks a target and goes on to Follow, or back to
 * Move if there is none to be seen. No update here starts an attack: the controller requests
 * Attack, and a delayed call or the loss of the target ends it. Die hands over to the controller's
 * own death code.
 */
#include "modes/chase/monsters/MonsterBehavior.h"

#include "modes/chase/ChaseHud.h"
#include "modes/chase/ChaseText.h"
#include "modes/chase/monsters/MonsterController.h"
#include "modes/chase/player/FirstPersonController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/tween/Tweens.h"

namespace chase {
namespace {
using shell::Fennick_reskin::FSMBotTranstion;
using MonsterState = shell::Fennick_reskin::MonsterState;

// Move keeps walking only from this distance upward; at 2.9 it already gives way to Idle.
constexpr float kMoveMinDistance = 3;
// How far from the target's position a point on the mesh may lie and still serve as a destination.
constexpr float kFollowSampleRadius = 10;
// Multiplied by the frame time to give the share of the remaining turn made in one update: with dt
// 0.02 that is 5 * 0.02 = 0.1.
constexpr float kTurnRate = 5;
constexpr float kHeavyBloodDelay = 0.5f;

int Id(MonsterState s) {
    return static_cast<int>(s);
}
int Ev(FSMBotTranstion t) {
    return static_cast<int>(t);
}
const std::string& Name(const MonsterController* m) {
    return m->gameObject()->name;
}
// An empty string stands in for a missing target, so the log lines can be put together without a
// check.
std::string TargetName(const MonsterController* m) {
    return m->target ? m->target->gameObject()->name : "";
}
// The null test comes first because IsTargetHidden answers false for null. It is needed even right
// after FindClosestTarget, which can fall back to a dead or hidden player.
bool Visible(const MonsterController* m) {
    return m->target && m->IsTargetValid(m->target.get()) && !m->IsTargetHidden(m->target.get());
}
} // namespace

// The states are created before the actions and transitions, since those calls need the state
// pointers. Both the monster and this behaviour are handed to every action as raw pointers, so
// neither may go away while the machine runs.
MonsterBehavior::MonsterBehavior(MonsterController* monster) : bot(monster) {
    fsm = std::make_unique<framework::FSM>("Monster FSM");
    idleState = fsm->AddState(Id(MonsterState::Idle));
    moveState = fsm->AddState(Id(MonsterState::Move));
    attackState = fsm->AddState(Id(MonsterState::Attack));
    followState = fsm->AddState(Id(MonsterState::Follow));
    dieState = fsm->AddState(Id(MonsterState::Die));
    idleState->CreateAction<MonsterIdleAction>(monster, this);
    moveState->CreateAction<MonsterMoveAction>(monster, this);
    attackState->CreateAction<MonsterAttackAction>(monster, this);
    followState->CreateAction<MonsterFollowAction>(monster, this);
    dieState->CreateAction<MonsterDieAction>(monster, this);
    // The transitions are keyed by event id. ChangeState does not raise these events; it passes
    // the wanted state itself.
    idleState->AddTransition(Ev(FSMBotTranstion::ToAttack), attackState);
    idleState->AddTransition(Ev(FSMBotTranstion::ToMove), moveState);
    moveState->AddTransition(Ev(FSMBotTranstion::ToIdle), idleState);
    moveState->AddTransition(Ev(FSMBotTranstion::ToAttack), attackState);
    moveState->AddTransition(Ev(FSMBotTranstion::ToFollow), followState);
    attackState->AddTransition(Ev(FSMBotTranstion::ToIdle), idleState);
    attackState->AddTransition(Ev(FSMBotTranstion::ToMove), moveState);
    attackState->AddTransition(Ev(FSMBotTranstion::ToFollow), followState);
    followState->AddTransition(Ev(FSMBotTranstion::ToIdle), idleState);
    followState->AddTransition(Ev(FSMBotTranstion::ToAttack), attackState);
    dieState->AddTransition(Ev(FSMBotTranstion::ToIdle), idleState);
}

// Switches state by the enum's number. Actions call it on their behaviour; delayed calls and the
// controller come in through MonsterController::ChangeState.
void MonsterBehavior::ChangeState(MonsterState newState) {
    // The order must match the numeric values of MonsterState, because the value is the index:
    // Follow has to be 3 to pick followState.
    framework::FSMState* states[] = {idleState, moveState, attackState, followState, dieState};
    const int i = Id(newState);
    // Asking for the current state does nothing, so callers may repeat a request on every tick. A
    // second Attack request during an attack, for example, does not bite again or schedule another
    // end.
    if (!fsm || i < 0 || i > 4 || i == fsm->GetCurrentState()) return;
    // Set before the enter step, so that code called from there already reads the new state
    // through CurrentState.
    currentState_ = newState;
    EnterIfNew(newState, states[i]);
    // A state's enter step may have moved on already.
    if (fsm) currentState_ = MonsterState(fsm->GetCurrentState());
}

// Starts the machine in Move with currentState_ set to match. The target may still be null here,
// as the controller chooses it afterwards.
void MonsterBehavior::StartCalculating() {
    EnemyBehaviour::StartCalculating();
    currentState_ = MonsterState::Move;
    if (fsm) fsm->Start(Id(MonsterState::Move));
}

// --- Idle

void MonsterIdleAction::OnEnter() {
    if (bot->botanim) bot->botanim->Idle();
    if (bot->navMeshAgent) bot->navMeshAgent->SetIsStopped(true);
    // Without the reset a second visit to Idle would keep the old time and leave at its first
    // update.
    idleTimer = 0;
    engine::Debug::Log("Monster " + Name(bot) + " entered Idle state.");
}

// Waits out IDLE_DURATION, then chooses where to go. With updates of 0.25 s the fourth one brings
// the timer to 1 and makes the choice.
void MonsterIdleAction::OnUpdate(float dt) {
    if (bot->isStunned || bot->isDead) return;
    idleTimer += dt;
    if (idleTimer < IDLE_DURATION) return;
    bot->target = bot->FindClosestTarget();
    // FindClosestTarget returns the player as a last resort even if dead or hidden, so its result
    // is tested before Follow is chosen.
    if (!Visible(bot)) {
        _enemyBehaviour->ChangeState(MonsterState::Move);
        engine::Debug::Log("Monster " + Name(bot) +
                           " exiting Idle, transitioning to Move (no valid target).");
        return;
    }
    _enemyBehaviour->ChangeState(MonsterState::Follow);
    if (bot->botanim) bot->botanim->Move();
    if (bot->navMeshAgent) bot->navMeshAgent->SetIsStopped(false);
    engine::Debug::Log("Monster " + Name(bot) + " exiting Idle, transitioning to Follow with target " +
                       TargetName(bot) + ".");
}

// Undoes the stop made in OnEnter, whichever state comes next.
void MonsterIdleAction::OnExit() {
    if (bot->navMeshAgent) bot->navMeshAgent->SetIsStopped(false);
}

// --- Move

void MonsterMoveAction::OnEnter() {
    // Follow runs at speedTarget, so the slower walking speed has to be put back on each entry.
    if (bot->navMeshAgent) bot->navMeshAgent->speed = bot->speedMove;
}

// Renews the destination on every update, so the walk tracks a moving target, unlike Follow.
// Hiding is not tested here, only validity and distance.
void MonsterMoveAction::OnUpdate(float) {
    if (bot->isStunned) return;
    engine::Transform* t = bot->target.get();
    if (t && bot->IsTargetValid(t) &&
        engine::Distance(bot->transform()->position(), t->position()) >= kMoveMinDistance) {
        if (bot->navMeshAgent && bot->navMeshAgent->isOnNavMesh())
            bot->navMeshAgent->SetDestination(t->position());
        return;
    }
    _enemyBehaviour->ChangeState(MonsterState::Idle);
}

void MonsterMoveAction::OnExit() {
    // Drops the path so that Follow finds none and plans its own at its first update.
    if (bot->navMeshAgent && bot->navMeshAgent->isOnNavMesh()) bot->navMeshAgent->ResetPath();
}

// --- Follow

void MonsterFollowAction::OnEnter() {
    // The agent is optional: without one the state is still entered, and the log shows speed 0.
    engine::NavMeshAgent* agent = bot->navMeshAgent.get();
    if (agent) {
        if (!agent->enabled()) agent->SetEnabled(true);
        agent->speed = bot->speedTarget;
        agent->SetIsStopped(false);
    }
    if (bot->botanim) bot->botanim->Move();
    engine::Debug::Log("Monster {0} entered Follow state with speed {1}.", Name(bot),
                       agent ? agent->speed : 0.f);
}

// Chases by planned paths: it picks a new target if the old one can't be seen, then plans only
// when no usable path is left.
void MonsterFollowAction::OnUpdate(float) {
    if (bot->isStunned || bot->isDead) return;
    if (!Visible(bot)) bot->target = bot->FindClosestTarget();
    engine::NavMeshAgent* agent = bot->navMeshAgent.get();
    if (!agent || !bot->target) return;
    // The planned path is followed to its end; a new plan only once it has ended or become invalid.
    if (agent->hasPath() && agent->pathStatus() != engine::NavMeshPathStatus::PathInvalid) return;
    // The target may stand off the mesh, so the nearest mesh point within the radius becomes the
    // destination. If there is none, the monster falls back to Move.
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(bot->target->position(), hit, kFollowSampleRadius,
                                        engine::NavMesh::AllAreas)) {
        agent->SetDestination(hit.position);
        engine::Debug::Log("Monster {0} set destination to {1}.", Name(bot), text::Vec(hit.position));
        return;
    }
    _enemyBehaviour->ChangeState(MonsterState::Move);
    engine::Debug::Log("Monster " + Name(bot) + " invalid path to target, transitioning to Move.");
}

void MonsterFollowAction::OnExit() {
    // Clearing the path matters for the next Follow, which would otherwise carry on along the old
    // one. The stop is lifted again by that state's OnEnter.
    if (engine::NavMeshAgent* agent = bot->navMeshAgent.get(); agent && agent->isOnNavMesh()) {
        agent->ResetPath();
        agent->SetIsStopped(true);
    }
    engine::Debug::Log("Monster " + Name(bot) + " exited Follow state.");
}

// --- Attack

void MonsterAttackAction::OnEnter() {
    if (bot->navMeshAgent) bot->navMeshAgent->SetIsStopped(true);
    if (bot->botanim) bot->botanim->BotAttack();
    engine::Debug::Log("Monster " + Name(bot) + " entered Attack state, targeting " + TargetName(bot) + ".");
    Talvenor::FirstPersonController* player = MonsterController::Player();
    const engine::Ref<MonsterController> self(bot);
    // Only the player is killed here; another target just gets the animation. The shield must be
    // tested at this point because player->Die does not look at it.
    if (player && bot->target.get() == player->transform() && Visible(bot) && !player->_hasShield) {
        ChaseHud::ShowLightBlood();
        player->Die(bot->gameObject());
        // Held as a Ref and tested again in the delayed call, since the player may be gone or
        // shielded half a second later.
        const engine::Ref<Talvenor::FirstPersonController> victim(player);
        engine::Tweens::DelayedCall(kHeavyBloodDelay, [victim] {
            if (victim && !victim->_hasShield) ChaseHud::ShowHeavyBlood();
        }).SetLink(bot);
    }
    // Takes self rather than this action, because the behaviour that owns the action may have been
    // replaced by the time the call runs.
    engine::Tweens::DelayedCall(engine::Random::Range(2.f, 3.f), [self] {
        if (self) EndAttack(self.get());
    }).SetLink(bot);
}

// Goes to Idle for a pause if the target can still be seen, otherwise to Follow. A player killed
// by this attack counts as invalid, so that case leads to Follow.
void MonsterAttackAction::EndAttack(MonsterController* bot) {
    // A stunned monster is left alone, since Recover will set its next state.
    if (bot->isStunned || bot->isDead || !bot->Behaviour) return;
    if (!Visible(bot)) {
        bot->ChangeState(MonsterState::Follow);
        engine::Debug::Log("Monster " + Name(bot) +
                           " target invalid during attack, transitioning to Follow.");
    } else {
        bot->ChangeState(MonsterState::Idle);
        engine::Debug::Log("Monster " + Name(bot) + " completed attack, transitioning to Idle.");
    }
    // Runs after the state change, so it has the last word over the animation and stop flag that
    // the new state's OnEnter set.
    if (bot->botanim) bot->botanim->Move();
    if (bot->navMeshAgent) bot->navMeshAgent->SetIsStopped(false);
}

// Turns toward a visible target while the attack lasts, and leaves the state early once the target
// is lost.
void MonsterAttackAction::OnUpdate(float dt) {
    if (bot->isStunned || bot->isDead) return;
    if (Visible(bot)) {
        engine::Vector3 d = engine::Normalized(bot->target->position() - bot->transform()->position());
        // Dropping the height keeps the monster upright, so it turns about the vertical axis only.
        // A target straight above or below leaves a zero vector, which gives no direction to turn
        // to.
        d.y = 0;
        if (d != engine::Vector3(0, 0, 0))
            bot->transform()->SetRotation(
                engine::Slerp(bot->transform()->rotation(), engine::LookRotation(d), kTurnRate * dt));
        return;
    }
    // The new target is set before the switch, so that Follow starts out with it.
    bot->target = bot->FindClosestTarget();
    _enemyBehaviour->ChangeState(MonsterState::Follow);
    if (bot->botanim) bot->botanim->Move();
    if (bot->navMeshAgent) bot->navMeshAgent->SetIsStopped(false);
    engine::Debug::Log("Monster " + Name(bot) + " target lost during attack, transitioning to Follow.");
}

void MonsterAttackAction::OnExit() {
    if (bot->navMeshAgent) bot->navMeshAgent->SetIsStopped(false);
    engine::Debug::Log("Monster " + Name(bot) + " exited Attack state.");
}

// --- Die

void MonsterDieAction::OnEnter() {
    // MonsterController::Die requests this state itself. It sets isDead first, and this test then
    // stops the two from calling each other in a loop.
    if (!bot->isDead) bot->Die();
}

} // namespace chase
