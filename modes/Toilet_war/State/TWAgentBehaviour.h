#pragma once
#include "shell/ai/AIBehaviour.h"

#include "framework/core/FSM.h"
#include "framework/core/FSMState.h"

#include <memory>

namespace Toilet_war {

using shell::AiState;

// The four-state brain every agent of the match shares (bosses, online bots, camera men): one action per
// state, built with (its state, the owner, the brain). State changes go through ChangeState, from any
// state to any other, except that a dead agent stays dead: pauses, resumes and late callbacks would
// otherwise raise corpses.
template <class Owner, class IdleAction, class MoveAction, class AttackAction, class DeadAction>
class TWAgentBehaviour : public shell::AIBehaviour {
public:
    TWAgentBehaviour(const char* fsmName, Owner* owner) : ToiletController(owner) {
        using shell::FSMTranstion;
        fsm = std::make_unique<framework::FSM>(fsmName);
        idleState = fsm->AddState(static_cast<int>(AiState::Idle));
        moveState = fsm->AddState(static_cast<int>(AiState::Move));
        deadState = fsm->AddState(static_cast<int>(AiState::Die));
        attackState = fsm->AddState(static_cast<int>(AiState::Attack));
        idleState->template CreateAction<IdleAction>(owner, this);
        moveState->template CreateAction<MoveAction>(owner, this);
        attackState->template CreateAction<AttackAction>(owner, this);
        deadState->template CreateAction<DeadAction>(owner, this);

        const auto link = [](framework::FSMState* from, FSMTranstion on, framework::FSMState* to) {
            from->AddTransition(static_cast<int>(on), to);
        };
        link(idleState, FSMTranstion::ToMove, moveState);
        link(idleState, FSMTranstion::ToAttack, attackState);
        link(idleState, FSMTranstion::ToDie, deadState);
        link(moveState, FSMTranstion::ToIdle, idleState);
        link(moveState, FSMTranstion::ToAttack, attackState);
        link(moveState, FSMTranstion::ToDie, deadState);
        link(attackState, FSMTranstion::ToMove, moveState);
        link(attackState, FSMTranstion::ToIdle, idleState);
        link(attackState, FSMTranstion::ToDie, deadState);
        link(deadState, FSMTranstion::ToIdle, idleState);
    }

    void StartCalculating() override {
        shell::AIBehaviour::StartCalculating();
        if (fsm) fsm->Start(static_cast<int>(AiState::Idle));
    }

    void ChangeState(AiState newState) override {
        if (fsm && deadState && fsm->CurrentState() == deadState) return;
        if (EnterIfNew(newState, StateOf(newState))) CurrentState = newState;
    }

    bool IsDead() const { return fsm && fsm->CurrentState() == deadState; }

    framework::FSMState* idleState = nullptr;
    framework::FSMState* moveState = nullptr;
    framework::FSMState* attackState = nullptr;
    framework::FSMState* deadState = nullptr;
    Owner* ToiletController; // the owning component, which owns this brain
    AiState CurrentState = AiState::Idle;

private:
    framework::FSMState* StateOf(AiState state) const {
        switch (state) {
        case AiState::Idle:
            return idleState;
        case AiState::Move:
            return moveState;
        case AiState::Attack:
            return attackState;
        case AiState::Die:
            return deadState;
        default:
            return nullptr;
        }
    }
};

} // namespace Toilet_war
