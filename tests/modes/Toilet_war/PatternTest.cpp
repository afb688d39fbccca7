/*
 * Drives an agent state machine with states that do nothing but write their enter and exit into
 * one log held by the owner, so a test can compare the exact order of the callbacks. A test builds
 * the machine, starts it, requests states and reads the log back.
 */
#include "modes/Toilet_war/State/TWAgentBehaviour.h"

#include "framework/core/FSMAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Toilet_war::AiState;

namespace {

struct Owner {
    std::vector<std::string> log;
};

// The number picks the log prefix and also makes four distinct types out of one template, one for
// each state slot of the machine.
template <int N> class Trace : public framework::FSMAction {
public:
    Trace(framework::FSMState* state, Owner* owner, shell::AIBehaviour*) : FSMAction(state), owner(owner) {}
    void OnEnter() override { owner->log.push_back(Name() + ".enter"); }
    void OnExit() override { owner->log.push_back(Name() + ".exit"); }

private:
    static std::string Name() { return N == 0 ? "idle" : N == 1 ? "move" : N == 2 ? "attack" : "die"; }
    Owner* owner;
};

using Brain = Toilet_war::TWAgentBehaviour<Owner, Trace<0>, Trace<1>, Trace<2>, Trace<3>>;
using Log = std::vector<std::string>;

} // namespace

TEST(TWAgentBehaviour, StartEntersIdleAndTheSameStateIsIgnored) {
    Owner owner;
    Brain brain("Test FSM", &owner);
    EXPECT_EQ(brain.fsm->Name(), "Test FSM");
    brain.StartCalculating();
    EXPECT_EQ(owner.log, (Log{"idle.enter"}));
    EXPECT_EQ(brain.CurrentState, AiState::Idle);
    brain.ChangeState(AiState::Idle);
    EXPECT_EQ(owner.log, (Log{"idle.enter"}));
}

TEST(TWAgentBehaviour, AnyStateReachesAnyOtherButDeathIsFinal) {
    Owner owner;
    Brain brain("Test FSM", &owner);
    brain.StartCalculating();
    // Drops the idle.enter of the start, so the list below holds nothing but the transitions.
    owner.log.clear();
    brain.ChangeState(AiState::Attack);
    brain.ChangeState(AiState::Move);
    brain.ChangeState(AiState::Idle);
    brain.ChangeState(AiState::Attack);
    brain.ChangeState(AiState::Die);
    EXPECT_EQ(owner.log, (Log{"idle.exit", "attack.enter", "attack.exit", "move.enter", "move.exit",
                              "idle.enter", "idle.exit", "attack.enter", "attack.exit", "die.enter"}));
    owner.log.clear();
    // Die is in the loop too: a dead agent must not enter its death a second time.
    for (AiState next : {AiState::Idle, AiState::Move, AiState::Attack, AiState::Die})
        brain.ChangeState(next);
    EXPECT_TRUE(owner.log.empty());
    EXPECT_EQ(brain.CurrentState, AiState::Die);
    EXPECT_EQ(brain.GetCurrentState(), AiState::Die);
}
