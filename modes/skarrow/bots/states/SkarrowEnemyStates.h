/*
 * Declares one class per behaviour of the runner, each overriding just the hooks it reacts to; the
 * others fall back to the empty bodies in IStateSkarrow. Steps and contacts arrive through the
 * machine.
 */
#pragma once
#include "modes/skarrow/bots/states/IStateSkarrow.h"

#include "engine/routine/Routine.h"

namespace skarrow {

class SkarrowEnemyStateMachine;

// The AI runner's states. Each holds its machine (which owns it) as `_enemy` and changes state only
// through it.
class SkarrowEnemyState : public Interface::IStateSkarrow {
public:
    explicit SkarrowEnemyState(SkarrowEnemyStateMachine* machine) : _enemy(machine) {}

protected:
    // Set once at construction and used by the states without a null check.
    SkarrowEnemyStateMachine* _enemy;
};

class SkarrowEnemyIdleState : public SkarrowEnemyState {
public:
    using SkarrowEnemyState::SkarrowEnemyState;
    void Enter() override;
    void Update() override;
};

class SkarrowEnemyRunState : public SkarrowEnemyState {
public:
    using SkarrowEnemyState::SkarrowEnemyState;
    bool isJumping = false;
    engine::Coroutine jumpRoutine;
    float timeJump = 5;
    void Enter() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Exit() override;
};

// Enter and Exit scale the agent's speed up and down, so they must run in pairs.
class skarrowJumpState : public SkarrowEnemyState {
public:
    using SkarrowEnemyState::SkarrowEnemyState;
    bool isJump = false;
    void Enter() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Exit() override;
};

class skarrowClimState : public SkarrowEnemyState {
public:
    using SkarrowEnemyState::SkarrowEnemyState;
    // Gates the upward push: set by Enter, cleared when the ladder contact ends.
    bool _isClimbing = true;
    void Enter() override;
    void PhysicsUpdate() override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void Exit() override;
};

// Neither steps nor contacts are overridden, so nothing in it changes state.
class SkarrowDeathState : public SkarrowEnemyState {
public:
    using SkarrowEnemyState::SkarrowEnemyState;
    void Enter() override;
};

} // namespace skarrow
