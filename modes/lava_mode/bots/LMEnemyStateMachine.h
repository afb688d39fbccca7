/*
 * Keeps one long-lived instance of each bot state and hands out raw pointers to them, which the
 * states pass to ChangeState to move the bot on. Since the same objects are entered again and
 * again, a field set in one visit is still set in the next unless Enter or Exit resets it.
 */
#pragma once
#include "modes/lava_mode/bots/StateMachine.h"

#include <memory>

namespace lava_mode::LavaMode {

class LMEnemy;
class IdleState;
class RunState;
class JumpState;
class ClimbState;
class VictoryState;
class DeathState;

// A racer bot's machine, built once with the bot; it owns the six states.
class LMEnemyStateMachine : public StateMachine {
public:
    explicit LMEnemyStateMachine(LMEnemy& enemy);
    ~LMEnemyStateMachine() override;

    LMEnemy& Enemy() const { return *_enemy; }
    // The accessors share their names with the state types, so inside this class the types need
    // the `LavaMode::` qualifier.
    LavaMode::IdleState* IdleState() const { return _idle.get(); }
    LavaMode::RunState* RunState() const { return _run.get(); }
    LavaMode::JumpState* JumpState() const { return _jump.get(); }
    LavaMode::ClimbState* ClimbState() const { return _climb.get(); }
    LavaMode::VictoryState* VictoryState() const { return _victory.get(); }
    LavaMode::DeathState* DeathState() const { return _death.get(); }

private:
    LMEnemy* _enemy; // the owner, which outlives its machine
    // The base's current-state pointer is expected to point at one of these objects. Destroying
    // the machine does not run Exit on the current state.
    std::unique_ptr<LavaMode::IdleState> _idle;
    std::unique_ptr<LavaMode::RunState> _run;
    std::unique_ptr<LavaMode::JumpState> _jump;
    std::unique_ptr<LavaMode::ClimbState> _climb;
    std::unique_ptr<LavaMode::VictoryState> _victory;
    std::unique_ptr<LavaMode::DeathState> _death;
};

} // namespace lava_mode::LavaMode
