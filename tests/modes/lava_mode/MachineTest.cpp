// The racers' machine base: exit then enter, re-entry, no state, contacts forwarded.
#include "modes/lava_mode/bots/StateMachine.h"

#include "engine/physics/Collision.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lava_mode::LavaMode::IState;
using lava_mode::LavaMode::StateMachine;

// A state that writes each call it receives into a log shared with other states, so the order
// across states can be read from one list. The log is borrowed through a pointer and must outlive
// the state.
struct Noting : IState {
    Noting(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(&l) {}
    void Enter() override { log->push_back(name + " enter"); }
    void Exit() override { log->push_back(name + " exit"); }
    void Update() override { log->push_back(name + " update"); }
    void PhysicsUpdate() override { log->push_back(name + " physics"); }
    void OnCollisionEnter(const engine::Collision&) override { log->push_back(name + " contact"); }
    void OnCollisionExit(const engine::Collision&) override { log->push_back(name + " parted"); }
    std::string name;
    std::vector<std::string>* log;
};

TEST(LavaMachine, ChangeRunsTheOldExitThenTheNewEnterAlsoForTheSameState) {
    std::vector<std::string> log;
    Noting a("a", log), b("b", log);
    StateMachine m;
    m.ChangeState(&a);
    m.ChangeState(&b);
    // Changing to the current state is not skipped: it adds "b exit" and "b enter", so a state can
    // be restarted this way.
    m.ChangeState(&b);
    EXPECT_EQ(log, (std::vector<std::string>{"a enter", "a exit", "b enter", "b exit", "b enter"}));
    EXPECT_EQ(m.CurrentState(), &b);
}

TEST(LavaMachine, WithoutAStateNothingRunsAndWithOneEverythingReachesIt) {
    std::vector<std::string> log;
    Noting a("a", log);
    StateMachine m;
    const engine::Collision contact;
    // The same four calls are made twice. Without a state they must leave the log empty; after
    // ChangeState each adds exactly one entry, in call order.
    m.Update();
    m.PhysicsUpdate();
    m.OnCollisionEnter(contact);
    m.OnCollisionExit(contact);
    EXPECT_TRUE(log.empty());
    m.ChangeState(&a);
    m.Update();
    m.PhysicsUpdate();
    m.OnCollisionEnter(contact);
    m.OnCollisionExit(contact);
    EXPECT_EQ(log, (std::vector<std::string>{"a enter", "a update", "a physics", "a contact", "a parted"}));
}

} // namespace
