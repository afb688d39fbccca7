#pragma once
#include "shell/ai/EnemyBehaviour.h"

namespace framework {
class FSMState;
}

namespace prison::Fennick_reskin {

class Bot;

// A bot's brain: the machine "bot" with Idle, Move, Attack and Follow, one action each. Made by its bot
// (the police on their first wake-up), owned by it and living as long as it.
class BotBehaviour : public shell::Fennick_reskin::EnemyBehaviour {
public:
    using MonsterState = shell::Fennick_reskin::MonsterState;

    explicit BotBehaviour(Bot* bot);

    // Nothing when `newState` is current (Idle before the machine starts); an id outside the four only
    // records the request.
    void ChangeState(MonsterState newState) override;
    // Starts the machine in Idle, re-entering it when it is current.
    void StartCalculating() override;

    framework::FSMState* idleState = nullptr;
    framework::FSMState* moveState = nullptr;
    framework::FSMState* followState = nullptr;
    framework::FSMState* attackState = nullptr;
    Bot* bot; // the owner, which outlives its brain
    MonsterState CurrentState = MonsterState::Idle;

private:
    framework::FSMState* StateOf(MonsterState s) const;
};

} // namespace prison::Fennick_reskin
