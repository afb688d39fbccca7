// Doors, knobs and gates, ladders and the carriers, on props made beside the course.
#include "PrisonFixture.h"

#include "modes/prison/props/Carriers.h"
#include "modes/prison/props/Doors.h"

#include "shell/game_event/ReplayEvent.h"
#include "shell/ui/SettingPanel.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/tween/Tweens.h"

namespace {

namespace F = prison::Fennick_reskin;

// The props are made by hand and wired through their fields, and the tests call their trigger
// handlers directly with a collider, so no real overlap is needed. Stepping time then lets the
// timers and tweens run, and a restart is played by raising its event.
class DoorsTest : public prisontest::CourseProps {
protected:
    // Makes a new object with nothing but a tag and a box collider, to stand in for whoever
    // touches a prop.
    engine::Collider* Tagged(std::string_view tag) {
        engine::GameObject* go = engine::GameObject::Create("Other");
        go->tag = std::string(tag);
        return go->AddComponent<engine::BoxCollider>();
    }
    // Raised through the event manager, so it reaches every listening prop at once, not one chosen
    // by the test.
    static void Replay(int checkPoint) {
        framework::EventManager::Instance().Raise(shell::Fennick_reskin::ReplayEvent(checkPoint));
    }
};

TEST_F(DoorsTest, ALeftDoorClosesSevenSecondsAfterABotOpenedItAndARightDoorStaysOpen) {
    auto* left = Prop<F::Door>("left");
    left->boxCollider = left->gameObject()->AddComponent<engine::BoxCollider>();
    auto* right = Prop<F::Door>("right");
    right->doorState = F::Door::DoorState::right;
    left->OnTriggerEnter(Tagged(shell::BuildConstants::Tags::Bot));
    right->OnTriggerEnter(PlayerCollider());
    h.StepSeconds(1);
    EXPECT_NEAR(left->transform()->eulerAngles().y, 90, 0.5f);
    // The countdown to closing already runs while the door stands open.
    EXPECT_TRUE(left->isResetting);
    h.StepSeconds(3);
    left->OnTriggerEnter(PlayerCollider()); // still open: the 7 s run on
    // 1 + 3 + 3.2 s makes 7.2 s since the first touch. Had the touch at 4 s restarted the
    // countdown, the door would stay open until 11 s.
    h.StepSeconds(3.2);
    EXPECT_FALSE(left->isOpen) << "7 s after the first touch";
    // The door counts as closed at once, but its collider is still off while it swings back.
    EXPECT_FALSE(left->boxCollider->enabled());
    h.StepSeconds(1);
    EXPECT_NEAR(left->transform()->localEulerAngles().y, 0, 0.5f);
    EXPECT_TRUE(right->isOpen);
    // 270 degrees is -90: the right door turns the other way, and after more than 8 s it has not
    // closed.
    EXPECT_NEAR(right->transform()->eulerAngles().y, 270, 0.5f);
}

TEST_F(DoorsTest, ASlammedDoorNeverOpensAgainAndBecomesSolid) {
    auto* door = Prop<F::DoorAuto>("doorAuto");
    // The prop serves as its own leaf, so its local rotation shows whether it is open.
    door->door = door->transform();
    door->euler = {0, 90, 0};
    auto* trigger = door->gameObject()->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    door->_collider = trigger;
    auto* slam = Prop<F::TriggerCloseDoor>("slam");
    slam->_doorAuto = {door};
    h.Step(1);
    // Opened once first, to prove that the door works before it is slammed.
    door->OnTriggerEnter(PlayerCollider());
    h.StepSeconds(1);
    EXPECT_NEAR(door->transform()->localEulerAngles().y, 90, 0.5f);
    slam->OnTriggerEnter(PlayerCollider());
    EXPECT_FALSE(slam->gameObject()->activeSelf());
    h.StepSeconds(1);
    // The same touch that opened it before; the angle must now stay at 0.
    door->OnTriggerEnter(PlayerCollider());
    h.StepSeconds(1);
    EXPECT_NEAR(door->transform()->localEulerAngles().y, 0, 0.5f);
    // No longer a trigger, the collider blocks bodies where it used to let them through.
    EXPECT_FALSE(trigger->isTrigger());
}

TEST_F(DoorsTest, KnobsFollowTheirTypeUntilARestartMakesEveryKnobOpenToAnyTouch) {
    auto* gate = Prop<F::Gate>("gate");
    auto* knob = Prop<F::Doorknob>("knob");
    knob->gate = gate;
    // Knob and gate refer to each other, so both links are set by hand.
    gate->doorKnob = knob;
    auto* loopGate = Prop<F::Gate>("loopGate");
    loopGate->valueMove = 2;
    auto* loopKnob = Prop<F::Doorknob>("loopKnob");
    loopKnob->doortype = F::Doorknob::DoorType::moveLoop;
    loopKnob->gate = loopGate;
    loopGate->doorKnob = loopKnob;
    h.Step(1);

    // The knob keeps its default type here, for which a bot's touch does nothing.
    knob->OnTriggerEnter(Tagged(shell::BuildConstants::Tags::Bot));
    EXPECT_TRUE(gate->gameObject()->activeSelf()) << "a move knob wants the player";
    loopKnob->OnTriggerEnter(PlayerCollider());
    h.StepSeconds(0.5);
    EXPECT_GT(loopGate->transform()->localPosition().y, 0.1f) << "oscillating";

    // The restart changes the knobs only: each takes the type notMove and counts as unopened,
    // while a gate already moving goes on.
    Replay(7);
    EXPECT_EQ(knob->doortype, F::Doorknob::DoorType::notMove);
    EXPECT_FALSE(loopKnob->isOpen);
    // The same touch by a bot that was ignored above now hides the gate.
    knob->OnTriggerEnter(Tagged(shell::BuildConstants::Tags::Bot));
    EXPECT_FALSE(gate->gameObject()->activeSelf());
    EXPECT_TRUE(engine::Tweens::IsTweening(loopGate->transform())) << "the gate itself is left alone";
}

TEST_F(DoorsTest, ASwitchTurnsItsLaddersOnceAndEveryRestartTurnsEveryLadder) {
    auto* ladder = Prop<F::VerticalLadder>("ladder");
    ladder->rotateLadder = F::VerticalLadder::RotateLadder::left;
    // On no switch's list, so only a restart can turn this one.
    auto* lonely = Prop<F::VerticalLadder>("lonely");
    lonely->rotateLadder = F::VerticalLadder::RotateLadder::top;
    auto* sw = Prop<F::LadderSwitch>("switch");
    sw->verLedder = {ladder};
    h.Step(1);
    sw->OnTriggerEnter(PlayerCollider());
    h.StepSeconds(1.2);
    EXPECT_NEAR(ladder->transform()->eulerAngles().z, 90, 0.5f);
    // Turned back by hand, so that a second turn by the used switch would show as 90 degrees
    // again.
    ladder->transform()->SetRotation(engine::Quat::identity);
    sw->OnTriggerEnter(PlayerCollider());
    h.StepSeconds(1.2);
    EXPECT_NEAR(ladder->transform()->eulerAngles().z, 0, 0.5f) << "once";
    // The restart turns the ladder although its switch is spent, and also the one without a
    // switch: left ends at 90 degrees, top at 180.
    Replay(2);
    h.StepSeconds(1.2);
    EXPECT_NEAR(ladder->transform()->eulerAngles().z, 90, 0.5f);
    EXPECT_NEAR(lonely->transform()->eulerAngles().z, 180, 0.5f);
}

TEST_F(DoorsTest, ARiderIsCarriedThenStepsOffUnderTheGameController) {
    auto* platform = Prop<prison::ParentObject>("platform");
    platform->posParent = platform->transform();
    platform->OnTriggerStay(PlayerCollider());
    EXPECT_EQ(Player().transform()->parent(), platform->transform());
    // Moved during the ride, so the exit is tested away from the place where he got on.
    platform->transform()->SetPosition(platform->transform()->position() + engine::Vector3(0, 0, 1));
    platform->OnTriggerExit(PlayerCollider());
    // He goes back under the controller, not to the root of the scene, which matters when the
    // course is unloaded.
    EXPECT_EQ(Player().transform()->parent(), controller->transform());
}

TEST_F(DoorsTest, TheWayHomeMidRideKeepsThePlayerAndLeavesTheCageBehind) {
    auto* gate = Prop<F::GateMove>("gateMove");
    gate->OnTriggerStay(PlayerCollider());
    ASSERT_EQ(Player().transform()->parent(), gate->transform());
    auto* cage = Prop<prison::Ironcage>("cage");
    // Here the parenting runs the other way: the cage hangs on the player, so keeping him could
    // carry it along as well.
    cage->OnTriggerStay(PlayerCollider());
    ASSERT_EQ(cage->transform()->parent(), Player().transform());
    // Reads false once the cage is destroyed; the raw pointer could not be asked.
    const engine::Ref<prison::Ironcage> cageRef(cage);

    Ui().SettingPanel->OnHome();
    ASSERT_TRUE(h.StepUntil([] { return !engine::SceneManager::IsSceneLoaded(3); }, 300));
    h.Step(2);
    // Asserted because the next line goes through the player. He was a child of the gate when its
    // scene began to unload, so he has to be moved out before the gate is destroyed.
    ASSERT_TRUE(controller->player) << "not destroyed with scene 3";
    EXPECT_EQ(Player().transform()->parent(), controller->transform());
    EXPECT_FALSE(cageRef) << "the cage does not travel to the hub";
}

} // namespace
