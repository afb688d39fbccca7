/*
 * Checks the order in which a state machine calls its actions, and what it logs and keeps when it
 * is misused. Recorder actions write their name and the callback into the shared list g_log, and
 * their hooks let a test change state from inside a callback. The fixture clears the log and adds
 * three states without actions, so each test attaches just the recorders it needs before it starts
 * the machine. Faults are checked through the log messages captured by the harness together with
 * the state that is still current afterwards.
 */
#include "framework/core/FSM.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using framework::FSM;
using framework::FSMAction;
using framework::FSMState;

namespace {
std::vector<std::string> g_log;

class Recorder : public FSMAction {
public:
    Recorder(FSMState* owner, std::string name) : FSMAction(owner), name(std::move(name)) {}
    std::function<void()> onEnter, onUpdate;
    // The entry is written before the hook runs, so in a nested state change the enter that caused
    // it comes first in the log.
    void OnEnter() override {
        g_log.push_back(name + ".enter");
        if (onEnter) onEnter();
    }
    void OnUpdate(float) override {
        g_log.push_back(name + ".update");
        if (onUpdate) onUpdate();
    }
    void OnExit() override { g_log.push_back(name + ".exit"); }
    void OnDestroy() override { g_log.push_back(name + ".destroy"); }

private:
    std::string name;
};

// Idle shares the value 0 with what GetCurrentState returns before any start, so reading 0 does
// not prove that Idle was entered.
enum { Idle = 0, Move = 1, Attack = 2 };
enum { ToMove = 10 };

class FSMTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        idle = fsm.AddState(Idle);
        move = fsm.AddState(Move);
        attack = fsm.AddState(Attack);
    }
    using Log = std::vector<std::string>;
    // Members are destroyed in reverse order of declaration, so the harness is set up before the
    // machine and outlives it. Keep it above fsm.
    engine::testing::Harness h;
    FSM fsm{"Test FSM"};
    FSMState* idle = nullptr;
    FSMState* move = nullptr;
    FSMState* attack = nullptr;
};
} // namespace

TEST_F(FSMTest, AStateChangeEndsThePassThatMadeIt) {
    idle->CreateAction<Recorder>("i1");
    Recorder* i2 = idle->CreateAction<Recorder>("i2");
    idle->CreateAction<Recorder>("i3");
    move->CreateAction<Recorder>("m1");
    move->CreateAction<Recorder>("m2");
    i2->onUpdate = [&] { fsm.ChangeToState(move); };

    EXPECT_EQ(fsm.GetCurrentState(), 0);
    fsm.Start(Idle);
    g_log.clear();
    fsm.Update(0.1f);
    // The change made by i2 ends the update pass, so i3 gets no update. It still gets its exit,
    // because leaving a state runs over its whole list of actions. The new state is entered but
    // not updated in the same call.
    EXPECT_EQ(g_log,
              (Log{"i1.update", "i2.update", "i1.exit", "i2.exit", "i3.exit", "m1.enter", "m2.enter"}));
    EXPECT_EQ(fsm.GetCurrentState(), Move);
    EXPECT_EQ(fsm.GetPreviousState(), Idle);
}

TEST_F(FSMTest, EnterActionThatChangesStateEndsTheEnterPassAfterTheNestedChange) {
    Recorder* m1 = move->CreateAction<Recorder>("m1");
    move->CreateAction<Recorder>("m2");
    attack->CreateAction<Recorder>("a1");
    m1->onEnter = [&] { fsm.ChangeToState(attack); };
    fsm.ChangeToState(move);
    // The nested change finishes inside the enter of m1, so m2 is exited without having been
    // entered. An action's exit therefore cannot rely on its enter having run.
    EXPECT_EQ(g_log, (Log{"m1.enter", "m1.exit", "m2.exit", "a1.enter"}));
    EXPECT_EQ(fsm.GetCurrentState(), Attack);
    // The previous state is Move even though its enter pass was cut short, so the machine had
    // already made it current when m1 ran.
    EXPECT_EQ(fsm.GetPreviousState(), Move);
}

TEST_F(FSMTest, ChangingToTheCurrentStateReEntersIt) {
    idle->CreateAction<Recorder>("i");
    fsm.Start(Idle);
    fsm.Start(Idle);
    // The second start is not ignored as a repeat: it leaves Idle and enters it again, which also
    // makes Idle its own previous state.
    EXPECT_EQ(g_log, (Log{"i.enter", "i.exit", "i.enter"}));
    EXPECT_EQ(fsm.GetPreviousState(), Idle);
    fsm.Destroy();
    EXPECT_EQ(g_log.back(), "i.destroy");
}

TEST_F(FSMTest, FaultsAreLoggedAndChangeNothing) {
    // The fixture has already added Move, so this second add is refused with a null result.
    EXPECT_EQ(fsm.AddState(Move), nullptr);
    EXPECT_TRUE(h.Logged("The FSM already contains: 1", LogLevel::Warning));

    fsm.Update(1.f); // nothing current: nothing happens
    fsm.Start(99);
    EXPECT_TRUE(h.Logged("The FSM doesn't contain: 99", LogLevel::Warning));
    EXPECT_EQ(fsm.GetCurrentState(), 0);

    idle->AddTransition(ToMove, move);
    idle->AddTransition(ToMove, attack);
    EXPECT_TRUE(h.Logged("state 0 already contains transition for 10", LogLevel::Error));
    fsm.Start(Idle);
    // The event can be sent through a state as well as through the machine. ToMove is registered
    // twice, for move and then for attack, and the first entry wins.
    idle->SendEvent(ToMove);
    EXPECT_EQ(fsm.GetCurrentState(), Move) << "the first destination is kept";
    // Move is current now and has no transitions, so the same event that worked from Idle only
    // gives a warning.
    fsm.SendEvent(ToMove);
    EXPECT_TRUE(h.Logged("The current state has no transition for event 10", LogLevel::Warning));
    EXPECT_EQ(fsm.GetCurrentState(), Move);
}

TEST_F(FSMTest, ActionsAttachOnceAndForeignOnesAreWarnedAboutButAdded) {
    Recorder* r = idle->CreateAction<Recorder>("r");
    // CreateAction has already attached r to idle, so this call is the repeat that gets refused
    // and leaves one action in the list.
    idle->AddAction(r);
    EXPECT_TRUE(h.Logged("This state already contains (anonymous namespace)::Recorder", LogLevel::Warning));
    EXPECT_EQ(idle->GetActions().size(), 1u);
    move->AddAction(r);
    EXPECT_TRUE(h.Logged("This state doesn't own (anonymous namespace)::Recorder", LogLevel::Warning));
    fsm.ChangeToState(move);
    // Adding r to a state that does not own it warns but still takes effect, so entering move
    // calls it. No exit is logged for idle, since the machine was never started there.
    EXPECT_EQ(g_log, (Log{"r.enter"}));
}
