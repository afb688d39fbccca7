/*
 * Builds a bot's four-state machine and switches it on request. The constructor wires one action
 * to each state, StartCalculating enters Idle, and from then on ChangeState maps a MonsterState to
 * its machine state and switches directly. CurrentState holds the last request, which can differ
 * from the state the machine is in.
 */
#include "modes/prison/bots/BotBehaviour.h"

#include "modes/prison/bots/states/AttackAction.h"
#include "modes/prison/bots/states/FollowPlayerAction.h"
#include "modes/prison/bots/states/IdleAction.h"
#include "modes/prison/bots/states/MoveAction.h"

#include "framework/core/FSM.h"

namespace prison::Fennick_reskin {
namespace {
using shell::Fennick_reskin::FSMBotTranstion;
using MonsterState = shell::Fennick_reskin::MonsterState;

// The machine knows states and transitions only as integers, so the enum values serve as their
// ids.
int Id(MonsterState s) {
    return static_cast<int>(s);
}
int Ev(FSMBotTranstion t) {
    return static_cast<int>(t);
}
} // namespace

BotBehaviour::BotBehaviour(Bot* owner) : bot(owner) {
    fsm = std::make_unique<framework::FSM>("bot");
    // All four states come first, because the actions and transitions below need their pointers.
    idleState = fsm->AddState(Id(MonsterState::Idle));
    moveState = fsm->AddState(Id(MonsterState::Move));
    attackState = fsm->AddState(Id(MonsterState::Attack));
    followState = fsm->AddState(Id(MonsterState::Follow));
    // Each action receives both the brain, through which it can change state, and the bot it acts
    // on.
    idleState->CreateAction<IdleAction>(this, owner);
    moveState->CreateAction<MoveAction>(this, owner);
    attackState->CreateAction<AttackAction>(this, owner);
    followState->CreateAction<FollowPlayerAction>(this, owner);
    // Registered as the machine was drawn; every change goes through ChangeState instead.
    idleState->AddTransition(Ev(FSMBotTranstion::ToMove), moveState);
    moveState->AddTransition(Ev(FSMBotTranstion::ToIdle), idleState);
    moveState->AddTransition(Ev(FSMBotTranstion::ToFollow), followState);
    followState->AddTransition(Ev(FSMBotTranstion::ToAttack), attackState);
    followState->AddTransition(Ev(FSMBotTranstion::ToIdle), idleState);
    attackState->AddTransition(Ev(FSMBotTranstion::ToIdle), idleState);
    attackState->AddTransition(Ev(FSMBotTranstion::ToFollow), followState);
}

framework::FSMState* BotBehaviour::StateOf(MonsterState s) const {
    switch (s) {
    case MonsterState::Idle:
        return idleState;
    case MonsterState::Move:
        return moveState;
    case MonsterState::Attack:
        return attackState;
    case MonsterState::Follow:
        return followState;
    // MonsterState has further values, such as Die, for which this machine has no state.
    default:
        return nullptr;
    }
}

// The request is recorded before the enter pass runs, so a state that moves on from its own enter (Idle
// to Move) leaves the later state recorded.
void BotBehaviour::ChangeState(MonsterState newState) {
    // Compares with the machine's own state rather than CurrentState, so asking for Move while
    // Move runs doesn't enter it again.
    if (!fsm || Id(newState) == fsm->GetCurrentState()) return;
    CurrentState = newState;
    // For Die the lookup gives null: CurrentState becomes Die while the machine stays where it
    // was, for example in Follow.
    if (framework::FSMState* state = StateOf(newState)) fsm->ChangeToState(state);
}

void BotBehaviour::StartCalculating() {
    EnemyBehaviour::StartCalculating();
    if (!fsm) return;
    // Recorded before the start, because entering Idle may at once move on to Move; written
    // afterwards, this line would overwrite that newer state.
    CurrentState = MonsterState::Idle;
    fsm->Start(Id(MonsterState::Idle));
}

} // namespace prison::Fennick_reskin
