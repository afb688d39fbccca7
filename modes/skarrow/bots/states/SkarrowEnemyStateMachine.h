/*
 * Gives the runner's states one owner and one place to find each other. A state asks the machine
 * for its successor and passes it back to SetState, so no state is created or freed during play.
 */
#pragma once
#include "modes/skarrow/bots/states/SkarrowDeathState.h"
#include "modes/skarrow/bots/states/SkarrowEnemyIdleState.h"
#include "modes/skarrow/bots/states/SkarrowEnemyRunState.h"
#include "modes/skarrow/bots/states/skarrowClimState.h"
#include "modes/skarrow/bots/states/skarrowJumpState.h"
#include "modes/skarrow/bots/states/StateMachineSkarrow.h"

namespace skarrow {

class SkarrowAiEnemy;

// The AI runner's machine: its five states, built once with it. The runner owns the machine and
// outlives it.
class SkarrowEnemyStateMachine : public Interface::StateMachineSkarrow {
public:
    // The states only store `this`, so passing it during construction is enough. No state is
    // current until the first SetState.
    explicit SkarrowEnemyStateMachine(SkarrowAiEnemy* enemy)
        : enemy_(enemy), idle_(this), run_(this), death_(this), jump_(this), clim_(this) {}

    SkarrowAiEnemy* Enemy() const { return enemy_; }
    SkarrowEnemyIdleState* IdleState() { return &idle_; }
    SkarrowEnemyRunState* RunState() { return &run_; }
    SkarrowDeathState* DeathState() { return &death_; }
    skarrowJumpState* JumpState() { return &jump_; }
    skarrowClimState* ClimState() { return &clim_; }

private:
    // Reached by the states through Enemy(); not owned.
    SkarrowAiEnemy* enemy_;
    SkarrowEnemyIdleState idle_;
    SkarrowEnemyRunState run_;
    SkarrowDeathState death_;
    skarrowJumpState jump_;
    skarrowClimState clim_;
};

} // namespace skarrow
