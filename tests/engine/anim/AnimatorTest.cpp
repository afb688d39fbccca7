/*
 * Drives Animator components through harness steps and checks the states they reach, the events
 * they fire and the warnings they log. Most tests use one small character graph: they set
 * parameters, step the harness, then read the state by name and the events from a vector filled by
 * EventLog. A parameter acts only at the next step, while Play and CrossFade act at once, so the
 * order of set, step and check matters. The last tests cover several animators under one character
 * and controllers read from JSON, including bad input.
 */
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Records the events that reach its object.
class EventLog : public Behaviour, public AnimationEventReceiver {
public:
    // Not owned. The handlers dereference it when an event fires, so it has to be set before the
    // first step that can fire one.
    std::vector<std::string>* out = nullptr;
    std::string prefix;
    void Listen(std::initializer_list<const char*> names) {
        // The handler keeps the pointer `n` and not a copy of the text, so names must live as long
        // as the component, as string literals do. `prefix` is read when the event fires and may
        // be set before or after Listen.
        for (const char* n : names)
            AddAnimationEvent(n, [this, n] { out->push_back(prefix + n); });
    }
};

// Builds a new graph on each call. Idle is the first state added and the one an animator starts
// in. Transitions with a duration of 0 finish within one step, which is why most tests need just
// one Step() to see the new state.
std::shared_ptr<AnimatorController> CharacterController() {
    auto c = std::make_shared<AnimatorController>("Character");
    c->AddBool("isMove")
        .AddBool("isJump")
        .AddTrigger("Hit")
        .AddTrigger("win")
        .AddFloat("run_state")
        .AddInt("weapon");
    AnimatorControllerLayer& base = c->AddLayer("Base Layer");
    base.AddState("Idle", 1.f, true)
        .AddTransition("Run")
        .When("isMove", AnimatorConditionMode::If)
        .Duration(0);
    // Event times are fractions of the state's length, not seconds. Run lasts 1 s, so here the two
    // happen to agree.
    AnimatorState& run = base.AddState("Run", 1.f, true).AddEvent(0.f, "FootL").AddEvent(0.5f, "FootR");
    // The only timed transition in this graph: for 0.2 s the animator is between Run and Idle,
    // which the transition test relies on.
    run.AddTransition("Idle").When("isMove", AnimatorConditionMode::IfNot).Duration(0.2f);
    run.AddTransition("Sprint").When("run_state", AnimatorConditionMode::Greater, 0.5f).Duration(0);
    base.AddState("Sprint", 0.5f, true);
    // The way out has no condition, only an exit time of 1, so Hit goes back to Idle by itself
    // after one full length of 0.5 s.
    base.AddState("Hit", 0.5f, false)
        .AddEvent(0.f, "HitStart")
        .AddTransition("Idle")
        .ExitTime(1.f)
        .Duration(0);
    // No transition leads out of Win, so it stays there after its end unless an any-state
    // transition or Play moves it.
    base.AddState("Win", 1.f, false).AddEvent(1.f, "WinEnd");
    base.AddAnyStateTransition("Hit").When("Hit", AnimatorConditionMode::If).Duration(0);
    base.AddAnyStateTransition("Win").When("win", AnimatorConditionMode::If).Duration(0);
    base.AddAnyStateTransition("Idle").When("weapon", AnimatorConditionMode::Equals, 3).Duration(0);
    // The tests address layers by number, so the order of these calls matters: Base Layer is 0,
    // Carry 1 and Hammer 2. Hammer gets no weight here and stays silent until a test gives it one.
    c->AddLayer("Carry").AddState("Empty");
    AnimatorControllerLayer& hammer = c->AddLayer("Hammer");
    hammer.AddState("Swing", 1.f, true).AddEvent(0.5f, "Smash");
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    // Members are built in the order of declaration, so the harness has to stay first: the
    // initialisers below create objects in its world.
    engine::testing::Harness h;
    std::vector<std::string> events;
    GameObject* go = GameObject::Create("Figure");
    Animator* anim = go->AddComponent<Animator>(CharacterController());
    EventLog* log = go->AddComponent<EventLog>();
    void SetUp() override {
        log->out = &events;
        log->Listen({"FootL", "FootR", "HitStart", "WinEnd", "Smash"});
    }
    std::string State(int layer = 0) const {
        return std::string(anim->GetCurrentAnimatorStateInfo(layer).name);
    }
    int Count(const std::string& e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }
};

} // namespace

TEST_F(AnimatorTest, StartsInTheEntryStateAndFollowsConditions) {
    EXPECT_EQ(State(), "Idle");
    anim->SetBool("isMove", true);
    h.Step();
    EXPECT_EQ(State(), "Run");
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Run"));
    // 0.75 passes the Greater 0.5 condition. isMove is still true, so Run's other way out, to
    // Idle, does not open.
    anim->SetFloat("run_state", 0.75f);
    h.Step();
    EXPECT_EQ(State(), "Sprint");
}

TEST_F(AnimatorTest, TriggerIsConsumedOnceByATransition) {
    anim->SetTrigger("Hit");
    h.Step();
    EXPECT_EQ(State(), "Hit");
    // GetBool reads triggers too, and false here means that the transition has taken it.
    EXPECT_FALSE(anim->GetBool("Hit"));
    h.StepSeconds(1.5); // the hit ends at its exit time and nothing sends it back
    EXPECT_EQ(State(), "Idle");
    // A trigger left set would send Idle into Hit again, and HitStart would be counted more than
    // once in these 1.5 s.
    EXPECT_EQ(Count("HitStart"), 1);
    anim->SetTrigger("Hit");
    // No step runs between the two calls, so the animator never sees the trigger.
    anim->ResetTrigger("Hit");
    h.Step();
    EXPECT_EQ(State(), "Idle");
}

// The player's melee and hammer layers both start on "is_attack": one trigger serves every layer of the
// update.
TEST(AnimatorLayers, OneTriggerStartsAStateOnEveryLayerThatWaitsForIt) {
    engine::testing::Harness h;
    auto c = std::make_shared<AnimatorController>("TwoLayers");
    c->AddTrigger("is_attack");
    for (const char* name : {"Base Layer", "Hammer"}) {
        AnimatorControllerLayer& layer = c->AddLayer(name, 1);
        layer.AddState("Empty", 1.f, true);
        layer.AddState("Swing", 1.f, false);
        layer.AddAnyStateTransition("Swing").When("is_attack", AnimatorConditionMode::If).Duration(0);
    }
    Animator* anim = GameObject::Create("Figure")->AddComponent<Animator>(c);
    anim->SetTrigger("is_attack");
    h.Step();
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Swing"));
    // The trigger may be cleared only after all layers have been looked at. If the first layer
    // cleared it at once, this one would still be in Empty.
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(1).IsName("Swing"));
    EXPECT_FALSE(anim->GetBool("is_attack"));
}

TEST_F(AnimatorTest, OneNameServesAsBoolAndAsTrigger) {
    // "win" is a trigger set as a bool: consumed by its transition.
    anim->SetBool("win", true);
    // Setting it does not start anything yet: the value stays until the next step lets a
    // transition take it.
    EXPECT_TRUE(anim->GetBool("win"));
    h.Step();
    EXPECT_EQ(State(), "Win");
    EXPECT_FALSE(anim->GetBool("win"));
    // "isJump" is a bool fired as a trigger: it stays set.
    anim->SetTrigger("isJump");
    h.Step();
    EXPECT_TRUE(anim->GetBool("isJump"));
}

TEST_F(AnimatorTest, UnknownParametersWarnOnceAndDoNothing) {
    // The call by hash carries no text, yet the warning below names 'ghost', so the hash has to
    // lead back to the string it was made from.
    const int ghost = Animator::StringToHash("ghost");
    anim->SetFloat("nope", 1.f);
    anim->SetFloat("nope", 2.f);
    anim->SetBool(ghost, true);
    anim->SetBool(ghost, true);
    // Two calls give one line, so code that sets a missing parameter every frame does not flood
    // the log.
    EXPECT_EQ(h.CountLogged("parameter 'nope' does not exist"), 1);
    EXPECT_EQ(h.CountLogged("parameter 'ghost' does not exist"), 1);
    anim->SetFloat("isMove", 1.f); // wrong type
    EXPECT_TRUE(h.Logged("parameter 'isMove' is not a Float", LogLevel::Warning));
    EXPECT_FALSE(anim->GetBool("isMove"));
}

TEST_F(AnimatorTest, LayerWeightsKeepAnyValue) {
    anim->SetLayerWeight(1, 2.f);
    EXPECT_EQ(anim->GetLayerWeight(1), 2.f);
    // The weight reads back as it was set, 2, while the weight used for blending stops at 1.
    EXPECT_EQ(anim->GetBlendWeight(1), 1.f);
    EXPECT_EQ(anim->GetLayerWeight(0), 1.f);
    EXPECT_EQ(anim->GetLayerIndex("Hammer"), 2);
    // The graph has three layers, so 6 is out of range. The second call is ignored as well but
    // adds no second line.
    anim->SetLayerWeight(6, 1.f);
    anim->SetLayerWeight(6, 0.f);
    EXPECT_EQ(h.CountLogged("invalid layer index 6"), 1);
}

TEST_F(AnimatorTest, EventsOfASilentLayerDoNotFire) {
    h.StepSeconds(1.0);
    EXPECT_EQ(Count("Smash"), 0);
    anim->SetLayerWeight(2, 1.f);
    h.StepSeconds(1.0);
    // Swing loops once a second with Smash at 0.5, so one second with the layer switched on passes
    // it once.
    EXPECT_EQ(Count("Smash"), 1);
}

TEST_F(AnimatorTest, LoopingStateFiresItsEventsEveryLoopAndSpeedZeroFreezesThem) {
    // Set before Play, because Run leaves for Idle as soon as isMove is false.
    anim->SetBool("isMove", true);
    anim->Play("Run");
    // Stopping 1 ms short of 2.0 keeps out the third FootL, which is due exactly when the next
    // loop begins.
    h.StepSeconds(2.0 - 1e-3); // FootL at 0 and 1, FootR at 0.5 and 1.5
    EXPECT_EQ(Count("FootL"), 2);
    EXPECT_EQ(Count("FootR"), 2);
    anim->speed = 0.f;
    const float frozenAt = anim->GetCurrentAnimatorStateInfo(0).normalizedTime;
    anim->SetBool("isMove", false);
    h.StepSeconds(3.0);
    EXPECT_EQ(events.size(), 4u);
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, frozenAt);
    // isMove has been false for three seconds, but speed 0 holds transitions as well as time and
    // events.
    EXPECT_EQ(State(), "Run");
    anim->speed = 1.f;
    // Put back before time moves again, otherwise the next step would start the transition to
    // Idle.
    anim->SetBool("isMove", true);
    h.StepSeconds(0.5);
    // Time goes on from just under 2.0 to just under 2.5, passing the FootL at 2.0 but not yet the
    // FootR at 2.5.
    EXPECT_EQ(Count("FootL"), 3);
}

TEST_F(AnimatorTest, EventReachesEveryReceiverOnItsObjectOnly) {
    std::vector<std::string> other;
    EventLog* second = go->AddComponent<EventLog>();
    second->out = &events;
    second->prefix = "second ";
    second->Listen({"FootL"});
    // A child of the animated object, to show that events do not travel down the hierarchy.
    GameObject* child = GameObject::Create("Child", go->transform());
    EventLog* childLog = child->AddComponent<EventLog>();
    childLog->out = &other;
    childLog->Listen({"FootL"});
    anim->Play("Run");
    // Run's event at time 0 fires in the first step after Play.
    h.Step();
    // The receivers are called in the order in which they were added to the object.
    EXPECT_EQ(events, (std::vector<std::string>{"FootL", "second FootL"}));
    EXPECT_TRUE(other.empty());
}

TEST_F(AnimatorTest, EventWithoutReceiverIsReportedOnce) {
    auto c = std::make_shared<AnimatorController>("Lonely");
    c->AddLayer("Base").AddState("Loop", 0.1f, true).AddEvent(0.5f, "Nobody");
    GameObject* g = GameObject::Create("Lonely");
    g->AddComponent<Animator>(c);
    // The loop lasts 0.1 s, so the event comes up about ten times in this second but is reported
    // once.
    h.StepSeconds(1.0);
    EXPECT_EQ(h.CountLogged("AnimationEvent 'Nobody' on 'Lonely' has no receiver"), 1);
}

TEST_F(AnimatorTest, ExitTimeAndTimedTransitions) {
    anim->SetBool("isMove", true);
    h.Step();
    anim->SetBool("isMove", false);
    h.Step();
    EXPECT_TRUE(anim->IsInTransition(0));
    // While the transition runs, the current state is still the one being left, and the target is
    // found only through the next state info.
    EXPECT_EQ(State(), "Run");
    EXPECT_TRUE(anim->GetNextAnimatorStateInfo(0).IsName("Idle"));
    // Just longer than the 0.2 s the transition takes.
    h.StepSeconds(0.25);
    EXPECT_FALSE(anim->IsInTransition(0));
    EXPECT_EQ(State(), "Idle");
    // A hash of 0 means that there is no next state.
    EXPECT_EQ(anim->GetNextAnimatorStateInfo(0).shortNameHash, 0);

    anim->Play("Win");
    h.StepSeconds(3.0); // a non-looping state fires its end event once and stays
    EXPECT_EQ(Count("WinEnd"), 1);
    EXPECT_EQ(State(), "Win");
    // The state does not loop, but its time keeps counting: after 3 s of a 1 s state it is well
    // past 1.
    EXPECT_GT(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.f);
}

TEST_F(AnimatorTest, PlayAndCrossFadeActAtOnce) {
    anim->Play("Sprint", 0, 0.5f);
    // No step has run since Play, so the change is immediate, start time included.
    EXPECT_EQ(State(), "Sprint");
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    anim->Play("Sprint"); // already there: keeps its time
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    anim->CrossFade("Idle", 0.5f); // half of Sprint's 0.5 s
    EXPECT_TRUE(anim->IsInTransition(0));
    // The fade lasts 0.5 x 0.5 s = 0.25 s, so 0.3 s takes it just past its end.
    h.StepSeconds(0.3);
    EXPECT_EQ(State(), "Idle");
    anim->Play("Nowhere");
    EXPECT_TRUE(h.Logged("state 'Nowhere' could not be found", LogLevel::Warning));
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, IntConditionsAndAnyStateToSelfIsOffByDefault) {
    anim->Play("Run");
    anim->SetInteger("weapon", 3);
    h.Step();
    // isMove is false, so Run's own transition to Idle could start too, but that one takes 0.2 s
    // and would still report Run after a single step. Idle here means that the any-state
    // transition won.
    EXPECT_EQ(State(), "Idle");
    const float t = anim->GetCurrentAnimatorStateInfo(0).normalizedTime;
    h.Step(); // still 3, but Idle does not re-enter itself
    // Entering Idle again on each step would put its time back to the start instead of letting it
    // grow.
    EXPECT_GT(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, t);
}

TEST_F(AnimatorTest, ScaledAnimatorsHoldAtTimeScaleZeroUnscaledOnesRun) {
    GameObject* ui = GameObject::Create("UiFigure");
    Animator* real = ui->AddComponent<Animator>(CharacterController());
    real->updateMode = AnimatorUpdateMode::UnscaledTime;
    Time::SetTimeScale(0.f);
    h.StepSeconds(0.5);
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);
    // Idle is 1 s long, so half a second of real time is 0.5 of it. The tolerance covers the size
    // of a frame.
    EXPECT_NEAR(real->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 0.02f);
}

TEST(AnimatorBodies, SeveralAnimatorsOnOneCharacterOneEnabledAtATime) {
    engine::testing::Harness h;
    std::vector<std::string> events;
    GameObject* root = GameObject::Create("Player");
    auto body = [&](const char* name) {
        GameObject* b = GameObject::Create(name, root->transform());
        auto* a = b->AddComponent<Animator>(CharacterController());
        auto* l = b->AddComponent<EventLog>();
        l->out = &events;
        l->prefix = std::string(name) + " ";
        l->Listen({"FootL"});
        return a;
    };
    Animator* normal = body("Normal");
    Animator* premium = body("Premium");
    // Switched off before the first step, so only one body can fire events at a time.
    premium->gameObject()->SetActive(false);

    normal->SetBool("isMove", true);
    h.Step(2); // into Run, then its first step
    EXPECT_EQ(std::string(normal->GetCurrentAnimatorStateInfo(0).name), "Run");
    EXPECT_EQ(events, (std::vector<std::string>{"Normal FootL"}));

    // The outfit switches body: the other animator takes over from its defaults.
    normal->gameObject()->SetActive(false);
    premium->gameObject()->SetActive(true);
    premium->SetBool("isMove", true);
    h.Step(2);
    EXPECT_EQ(std::string(premium->GetCurrentAnimatorStateInfo(0).name), "Run");
    EXPECT_EQ(events.back(), "Premium FootL");
    normal->gameObject()->SetActive(true);
    EXPECT_FALSE(normal->GetBool("isMove")); // re-enabled: back to its defaults
    EXPECT_EQ(std::string(normal->GetCurrentAnimatorStateInfo(0).name), "Idle");
    // Switching the bodies off and on must not add them to the system a second time.
    EXPECT_EQ(h.world().Get<AnimatorSystem>().animators().size(), 2u);
}

TEST(AnimatorControllerJson, ReadsTheSameGraphAndReportsBadInput) {
    engine::testing::Harness h;
    const char* text = R"({
      "name": "Bot",
      "parameters": [ {"name": "move", "type": "Trigger"}, {"name": "state", "type": "Float", "default": 0.5} ],
      "layers": [ { "name": "Base Layer", "defaultState": "Idle",
        "states": [
          { "name": "Idle", "length": 1, "loop": true,
            "transitions": [ { "to": "Walk", "duration": 0, "conditions": [ {"parameter": "move", "mode": "If"} ] },
                             { "to": "Nowhere", "conditions": [ {"parameter": "move"} ] } ] },
          { "name": "Walk", "length": 0.5, "loop": true, "events": [ {"time": 0.5, "function": "Step"} ] } ] } ] })";
    auto c = AnimatorController::FromJson(text, "bot.json");
    ASSERT_TRUE(c);
    // Only the transition with the unknown target is dropped. The rest of the controller works, as
    // the walk below shows.
    EXPECT_TRUE(h.Logged("transition from 'Idle' goes to unknown state 'Nowhere'", LogLevel::Error));
    GameObject* go = GameObject::Create("Bot");
    Animator* a = go->AddComponent<Animator>(c);
    EXPECT_EQ(a->GetFloat("state"), 0.5f);
    a->SetTrigger("move");
    h.Step();
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Walk"));

    // Text that is not JSON and a state without a name both give a null controller, while smaller
    // errors, as in the last case, are logged and left out.
    EXPECT_FALSE(AnimatorController::FromJson("{ not json", "broken.json"));
    EXPECT_TRUE(h.Logged("Animator controller 'broken.json': (file): is not a JSON object", LogLevel::Error));
    EXPECT_FALSE(
        AnimatorController::FromJson(R"({"layers": [ {"states": [ {"length": 1} ]} ]})", "nameless.json"));
    // The message spells out the path to the bad field, with indices from 0, so it can be found in
    // a large file.
    EXPECT_TRUE(h.Logged("'nameless.json': layers[0].states[0].name: missing", LogLevel::Error));
    auto odd = AnimatorController::FromJson(
        R"({"parameters": [{"name": "x", "type": "Vector"}], "layers": [ {"states": [ {"name": "A", "loop": "yes"} ]} ]})",
        "odd.json");
    ASSERT_TRUE(odd); // usable, with the bad pieces left out
    EXPECT_TRUE(h.Logged("'odd.json': parameters[0].type: unknown type 'Vector'", LogLevel::Error));
    EXPECT_TRUE(h.Logged("'odd.json': layers[0].states[0].loop: has the wrong type", LogLevel::Error));
    // A parameter of unknown type is skipped and not replaced by some default type.
    EXPECT_TRUE(odd->parameters().empty());
}
