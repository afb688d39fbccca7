#pragma once
#include "shell/ai/EnemyBehaviour.h"

#include "framework/core/FSMAction.h"

namespace chase {

class MonsterController;

// The brain of a chase monster ("Monster FSM"): Idle, Move, Attack, Follow and Die, one action each.
class MonsterBehavior : public shell::Fennick_reskin::EnemyBehaviour {
public:
    using MonsterState = shell::Fennick_reskin::MonsterState;
    explicit MonsterBehavior(MonsterController* monster);

    void ChangeState(MonsterState newState) override;
    void StartCalculating() override;
    MonsterState CurrentState() const { return currentState_; }

    framework::FSMState* idleState = nullptr;
    framework::FSMState* moveState = nullptr;
    framework::FSMState* followState = nullptr;
    framework::FSMState* attackState = nullptr;
    framework::FSMState* dieState = nullptr;
    MonsterController* bot; // the owner, which outlives its behaviour

private:
    MonsterState currentState_ = MonsterState::Idle;
};

// The five actions, each bound to its monster and behaviour.
class MonsterAction : public framework::FSMAction {
public:
    MonsterAction(framework::FSMState* owner, MonsterController* monster, MonsterBehavior* behaviour)
        : FSMAction(owner), bot(monster), _enemyBehaviour(behaviour) {}

protected:
    MonsterController* bot;
    MonsterBehavior* _enemyBehaviour;
};

class MonsterIdleAction : public MonsterAction {
public:
    using MonsterAction::MonsterAction;
    static constexpr float IDLE_DURATION = 1;
    float idleTimer = 0;
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;
};

class MonsterMoveAction : public MonsterAction {
public:
    using MonsterAction::MonsterAction;
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;
};

class MonsterFollowAction : public MonsterAction {
public:
    using MonsterAction::MonsterAction;
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;
};

class MonsterAttackAction : public MonsterAction {
public:
    using MonsterAction::MonsterAction;
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;

private:
    // The attack's end, 2 to 3 s after it began (the monster may have a new behaviour by then).
    static void EndAttack(MonsterController* bot);
};

class MonsterDieAction : public MonsterAction {
public:
    using MonsterAction::MonsterAction;
    void OnEnter() override;
};

} // namespace chase
