#pragma once
// The four states of an online bot; each holds its bot (which owns the brain that owns the state).
#include "framework/core/FSMAction.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace shell {
class AIBehaviour;
class TWIAttackTarget;
} // namespace shell

namespace Toilet_war {

class ToiletWarController;
class TWBotOnlineController;

class TWBotOnlineState : public framework::FSMAction {
public:
    TWBotOnlineState(framework::FSMState* state, TWBotOnlineController* bot, shell::AIBehaviour* behaviour)
        : FSMAction(state), toiletController(bot), behaviour(behaviour) {}

protected:
    TWBotOnlineController* toiletController;
    shell::AIBehaviour* behaviour;
};

// Waits until the match plays, then for a target or at most 2 s.
class TWBotOnlineIdleState : public TWBotOnlineState {
public:
    static constexpr int TimeIdle = 2; // seconds
    using TWBotOnlineState::TWBotOnlineState;
    void OnEnter() override;
    void OnUpdate(float dt) override;

private:
    engine::Ref<ToiletWarController> controller;
    float realTimeIdle = 0;
};

// Runs to its target, or to a random anchor without one.
class TWBotOnlineRunState : public TWBotOnlineState {
public:
    using TWBotOnlineState::TWBotOnlineState;
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;

private:
    engine::Vector3 randomPos{};
};

// One blow, then back to Idle 1.3 s later.
class TWBotOnlineAttackState : public TWBotOnlineState {
public:
    using TWBotOnlineState::TWBotOnlineState;
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;

private:
    void ToiletAttack(shell::TWIAttackTarget* target);
    bool isAttack = false;
};

// Falls and reports its death half a second later.
class TWBotOnlineDeadState : public TWBotOnlineState {
public:
    using TWBotOnlineState::TWBotOnlineState;
    void OnEnter() override;
};

} // namespace Toilet_war
