/*
 * Runs one set of tests over two behaviour base classes, to show that both drive their state
 * machine by the same rules. Brain puts a small subclass on each base, with two states whose
 * actions write to g_log, and the tests compare that log with the calls they expect. What they
 * vary is how ChangeState and Update behave before StartCalculating, after it, and after Stop or
 * Dispose. A last test, apart from these, checks that BotAnimation sets the animator's parameters
 * by name.
 */
#include "shell/ai/AIBehaviour.h"
#include "shell/ai/BotAnimation.h"
#include "shell/ai/EnemyBehaviour.h"

#include "framework/core/FSMAction.h"

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using shell::AiState;
using shell::Fennick_reskin::MonsterState;

namespace {

// Shared by all the Trace actions, since the states create them and the tests keep no pointer to
// them; SetUp empties it before each typed test.
std::vector<std::string> g_log;

class Trace : public framework::FSMAction {
public:
    Trace(framework::FSMState* owner, std::string name) : FSMAction(owner), name(std::move(name)) {}
    void OnEnter() override { g_log.push_back(name + ".enter"); }
    void OnUpdate(float) override { g_log.push_back(name + ".update"); }
    void OnExit() override { g_log.push_back(name + ".exit"); }

private:
    std::string name;
};

// A subclass as every brain of the game is written: states 0 and 1 (and 2, never registered here), the
// initial state 1.
template <class Base, class State> class Brain : public Base {
public:
    Brain() {
        this->fsm = std::make_unique<framework::FSM>("Test FSM");
        idle = this->fsm->AddState(0);
        move = this->fsm->AddState(1);
        idle->template CreateAction<Trace>("idle");
        move->template CreateAction<Trace>("move");
    }
    void ChangeState(State newState) override {
        // A value other than Idle and Move gives no state; EnterIfNew gets the null and the value
        // is still recorded, as the Attack test shows.
        framework::FSMState* state = newState == State::Idle   ? idle
                                     : newState == State::Move ? move
                                                               : nullptr;
        if (this->EnterIfNew(newState, state)) CurrentState = newState;
    }
    void StartCalculating() override {
        Base::StartCalculating();
        // Start(1) enters Move, leaving the current state first if there is one. After Dispose fsm
        // is null and the call is skipped.
        if (this->fsm) this->fsm->Start(1);
    }
    // The value last accepted by ChangeState. StartCalculating does not touch it, so it can differ
    // from GetCurrentState, which follows the machine.
    State CurrentState = State::Idle;

private:
    framework::FSMState* idle = nullptr;
    framework::FSMState* move = nullptr;
};

template <class B> class AIBehaviour : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    using State = decltype(std::declval<B>().GetCurrentState());
    using Log = std::vector<std::string>;
    B brain;
};

using Bases = ::testing::Types<Brain<shell::AIBehaviour, AiState>,
                               Brain<shell::Fennick_reskin::EnemyBehaviour, MonsterState>>;
TYPED_TEST_SUITE(AIBehaviour, Bases);

} // namespace

TYPED_TEST(AIBehaviour, BeforeStartStateZeroIsTakenAsCurrentAndAnyOtherEntersAtOnce) {
    using State = typename TestFixture::State;
    EXPECT_EQ(this->brain.GetCurrentState(), State::Idle);
    // Zero counts as current though nothing has been entered, so idle.enter does not run here.
    this->brain.ChangeState(State::Idle);
    EXPECT_TRUE(g_log.empty());

    this->brain.ChangeState(State::Move);
    EXPECT_EQ(g_log, typename TestFixture::Log{"move.enter"});
    EXPECT_EQ(this->brain.GetCurrentState(), State::Move);
    this->brain.Update(0.1f);
    EXPECT_EQ(g_log.size(), 1u) << "no update pass before calculation is on";
}

TYPED_TEST(AIBehaviour, ChangeToCurrentIsNothingAndRestartReentersTheInitialState) {
    using State = typename TestFixture::State;
    this->brain.StartCalculating();
    g_log.clear();
    this->brain.ChangeState(State::Move);
    EXPECT_TRUE(g_log.empty());

    // Starting again is not ignored: the initial state is left and entered anew though it is
    // already current.
    this->brain.StartCalculating();
    EXPECT_EQ(g_log, (typename TestFixture::Log{"move.exit", "move.enter"}));
}

TYPED_TEST(AIBehaviour, StoppedBehaviourKeepsChangingStateButStepsNothing) {
    using State = typename TestFixture::State;
    this->brain.StartCalculating();
    this->brain.Update(0.1f);
    EXPECT_EQ(g_log.back(), "move.update");
    this->brain.Stop();
    g_log.clear();
    this->brain.Update(0.1f);
    EXPECT_TRUE(g_log.empty());

    // Stop halts only the updates; a change still runs exit and enter at once.
    this->brain.ChangeState(State::Idle);
    EXPECT_EQ(g_log, (typename TestFixture::Log{"move.exit", "idle.enter"}));
    EXPECT_EQ(this->brain.CurrentState, State::Idle);
}

TYPED_TEST(AIBehaviour, AValueWithoutAStateIsRecordedAndChangesNothingElse) {
    using State = typename TestFixture::State;
    this->brain.StartCalculating();
    g_log.clear();
    this->brain.ChangeState(State::Attack);
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(this->brain.CurrentState, State::Attack);
    EXPECT_EQ(this->brain.GetCurrentState(), State::Move);
}

TYPED_TEST(AIBehaviour, PauseThenResumeLeavesCalculationOn) {
    for (bool before : {false, true}) {
        this->brain.isCalculating = before;
        this->brain.Pause(true);
        EXPECT_FALSE(this->brain.isCalculating);
        // Resuming switches calculation on and does not restore what it was: a brain that began at
        // false ends at true.
        this->brain.Pause(false);
        EXPECT_TRUE(this->brain.isCalculating);
    }
}

TYPED_TEST(AIBehaviour, DisposedBehaviourIgnoresUpdatesAndChangesAndReadsZero) {
    using State = typename TestFixture::State;
    this->brain.StartCalculating();
    this->brain.Dispose();
    EXPECT_EQ(this->brain.fsm, nullptr);
    g_log.clear();
    this->brain.Update(0.1f);
    // With no machine left these calls have to return without running an action, and
    // GetCurrentState falls back to 0, which is Idle.
    this->brain.ChangeState(State::Idle);
    this->brain.StartCalculating();
    EXPECT_TRUE(g_log.empty()) << "no destroy pass, nothing run afterwards";
    EXPECT_EQ(this->brain.GetCurrentState(), State::Idle);
}

TEST(BotAnimation, ParametersByName) {
    engine::testing::Harness h;
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const char* trigger : {"move", "idle", "attack", "die"})
        controller->AddParameter(trigger, engine::AnimatorControllerParameterType::Trigger);
    controller->AddParameter("state", engine::AnimatorControllerParameterType::Float);
    auto* go = engine::GameObject::Create("bot model");
    auto* animator = go->AddComponent<engine::Animator>(controller);
    auto* anim = go->AddComponent<shell::Fennick_reskin::BotAnimation>();
    anim->animator = animator;

    // Sets the parameter to 2 first, so that the 0 read after Idle shows that Idle resets it.
    anim->State(2.f);
    anim->Idle();
    EXPECT_TRUE(animator->GetBool("idle"));
    EXPECT_EQ(animator->GetFloat("state"), 0.f);
    anim->Move();
    anim->BotAttack();
    anim->Die();
    // No frame has run, so no transition has used up the triggers and they still read as set.
    for (const char* trigger : {"move", "attack", "die"})
        EXPECT_TRUE(animator->GetBool(trigger)) << trigger;
    anim->State(3.f);
    EXPECT_EQ(animator->GetFloat("state"), 3.f);
}
