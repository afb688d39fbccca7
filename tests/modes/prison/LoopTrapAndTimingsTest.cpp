// The looping traps (which nothing starts) and the props' timings asset.
#include "PrisonFixture.h"

#include "modes/prison/data/PropTimings.h"
#include "modes/prison/events/TrapSoundEvent.h"
#include "modes/prison/props/LoopTrap.h"

#include "shell/datas/AssetReader.h"

#include "engine/audio/AudioSource.h"

namespace {

namespace F = prison::Fennick_reskin;

// Steps a looping trap through simulated time and checks where its bar stands, then reads the
// props' timings from the shipped asset and from a faulty one. The helper builds a trap with a
// single row, whose bar travels between the origin and y = 2. A test either leaves the row alone
// or starts it by hand, since the trap does not start its rows itself. The row is pushed as a
// copy, so its state has to be read through TrapInfos.
class LoopTrapTest : public prisontest::CourseProps {
protected:
    F::LoopTrap* Trap(engine::Transform*& bar) {
        auto* loop = Prop<F::LoopTrap>("LoopTrap");
        loop->gameObject()->AddComponent<engine::AudioSource>();
        bar = engine::GameObject::Create("bar")->transform();
        F::TrapInfo row;
        row.trap = bar;
        row.start_delay = 0.5f;
        row.start_speed = 1;
        row.end = {0, 2, 0};
        row.end_delay = 0.5f;
        row.end_speed = 1;
        loop->TrapInfos.push_back(row);
        return loop;
    }
};

TEST_F(LoopTrapTest, NothingStartsALoopingTrapButItsSoundSwitchFollowsTheEvent) {
    engine::Transform* bar = nullptr;
    F::LoopTrap* loop = Trap(bar);
    h.StepSeconds(3);
    EXPECT_EQ(bar->localPosition(), engine::Vec3::zero) << "stands still";
    EXPECT_EQ(loop->_audioSource.get(), loop->GetComponent<engine::AudioSource>());
    framework::EventManager::Instance().Raise(F::TrapSoundEvent(true));
    EXPECT_TRUE(loop->TrapInfos[0].shouldPlaySound);
    framework::EventManager::Instance().Raise(F::TrapSoundEvent(false));
    EXPECT_FALSE(loop->TrapInfos[0].shouldPlaySound);
}

TEST_F(LoopTrapTest, AStartedRowGoesOutAndBackEachLegAfterItsWaitForEver) {
    engine::Transform* bar = nullptr;
    F::LoopTrap* loop = Trap(bar);
    h.Step(1);
    // A leg takes 1 s and has a 0.5 s wait before it, so a full round lasts 3 s. The samples at 1
    // s and 4 s therefore catch the same phase, y = 1, which shows that the cycle repeats.
    loop->TrapInfos[0].Start(loop->_audioSource, true);
    h.StepSeconds(0.4);
    EXPECT_NEAR(bar->localPosition().y, 0, 0.01f) << "still waiting";
    h.StepSeconds(0.6); // 1 s: half way out, linear
    EXPECT_NEAR(bar->localPosition().y, 1, 0.1f);
    h.StepSeconds(1.5); // 2.5 s: out 1.5, waited 0.5, half way back
    EXPECT_NEAR(bar->localPosition().y, 1, 0.1f);
    h.StepSeconds(1.5); // 4 s: back at 3, waited 0.5, half a second out again
    EXPECT_NEAR(bar->localPosition().y, 1, 0.1f);
}

TEST_F(LoopTrapTest, TheShippedTimingsAreTheRoomsAndABadValueKeepsItsDefault) {
    const F::PropTimings shipped = F::PropTimings::Load();
    EXPECT_EQ(shipped.fanTurnsPerSecond, 2);
    EXPECT_EQ(shipped.fanPush, 10);
    EXPECT_EQ(shipped.fireBallEverySeconds, 2);
    EXPECT_EQ(shipped.lockOpenSeconds, 1);
    EXPECT_EQ(shipped.slidingDoorSeconds, 1);
    EXPECT_EQ(shipped.jetPackSeconds, 15);
    EXPECT_EQ(shipped.doubleJumpSeconds, 5);

    // Three kinds of fault are mixed with good values: a negative number, a string where a number
    // belongs, and an empty object. A refused field falls back alone, so the 3 beside the -1 is
    // still read.
    const F::PropTimings bad = F::PropTimings::Read(shell::AssetReader::FromText(
        "props.json", R"({"fan": {"rotationSpeed": -1, "slowDownDuration": 3, "pushForce": "hard"},
                          "fireBall": {"timeDelay": 4}, "doors": {}, "jetPack": {"timeToDestroy": 9},
                          "doubleJump": {"timeToReturnState": 1}})"));
    EXPECT_EQ(bad.fanTurnsPerSecond, 2);
    EXPECT_TRUE(h.Logged("props.json: fan.rotationSpeed is below zero; 2 is used", engine::LogLevel::Error));
    EXPECT_EQ(bad.fanSlowDownSeconds, 3);
    EXPECT_EQ(bad.fanPush, 10) << "not a number";
    EXPECT_EQ(bad.fireBallEverySeconds, 4);
    EXPECT_EQ(bad.lockOpenSeconds, 1) << "missing";
    EXPECT_EQ(bad.jetPackSeconds, 9);
}

} // namespace
