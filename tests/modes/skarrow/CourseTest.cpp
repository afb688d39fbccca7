/*
 * Drives the course through its controller, stages and checkpoints, and reads back the player's
 * position, the stored checkpoint, the rewards and the ad log. Tests that look at the start-up
 * open the course with OpenCourse and step the frames themselves; the rest begin with Play().
 * Saves are ignored until the state is Playing, and so are kills, so steps come before the calls
 * that should count. Waits are checked from both sides or outlasted by a small margin.
 */
#include "SkarrowFixture.h"

#include "modes/skarrow/props/PlatfromKill.h"

#include "shell/ui/AdsBreakPanel.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

using namespace skarrow;
using skarrowtest::SkarrowWorld;

namespace {

class CourseTest : public SkarrowWorld {
protected:
    engine::Vector3 PlayerAt() const { return Player().transform()->position(); }
    engine::Vector3 CheckpointAt(int i) const { return Checkpoint(i).transform()->position(); }
    // Counts logged requests by placement; the comparison adds 1 for a match and 0 otherwise.
    int AdBreaks() const {
        int n = 0;
        for (const auto& e : framework::AdRequestLog::Entries())
            n += e.placement == "AdsBreakSkarrow";
        return n;
    }
};

// An empty saved means that nothing is stored, which differs from a stored 0. current is the stage
// expected after start-up, so it is limited to the course even when saved is not.
struct StartCase {
    std::optional<int> saved;
    int current;
    const char* text;
};

class CourseStartUp : public CourseTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(CourseStartUp, PlacesThePlayerOnTheSavedCheckpointAFrameLater) {
    const StartCase c = GetParam();
    OpenCourse(c.saved);
    EXPECT_EQ(Controller().State, SKState::None);
    EXPECT_GT(engine::Distance(PlayerAt(), CheckpointAt(c.current)), 1) << "not placed before a frame";
    h.Step();
    EXPECT_EQ(Controller().State, SKState::Playing);
    EXPECT_LT(engine::Distance(PlayerAt(), CheckpointAt(c.current)), 0.05f);
    EXPECT_EQ(Stages().CurrentStageIndex, c.current);
    h.StepSeconds(0.6);
    EXPECT_EQ(Hud().txtProgress->text(), c.text);
    const int saved = c.saved.value_or(0);
    // With 4 saved, checkpoints 0 to 4 are completed with their triggers off and 5 to 9 are still
    // open. The last one is left out of the loop because it is completed whatever the save says.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Checkpoint(i).Id, i);
        const bool done = i <= saved;
        EXPECT_EQ(Checkpoint(i).CheckPointState == CheckPointState::completed, done) << i;
        EXPECT_EQ(Checkpoint(i)._colliderTrigger->enabled(), !done) << i;
    }
    EXPECT_EQ(Checkpoint(10).Id, 10) << "the last keeps its authored id";
    EXPECT_EQ(Checkpoint(10).CheckPointState, CheckPointState::completed);
    // With 25 stored the player stands on checkpoint 10, yet the stored value remains 25: limiting
    // the stage does not write it back.
    EXPECT_EQ(Saved(), saved) << "a save beyond the course stays stored";
}

// Saved 4 of 11; nothing stored; a save past the course's end.
INSTANTIATE_TEST_SUITE_P(Saves, CourseStartUp,
                         ::testing::Values(StartCase{4, 4, " 4/10(40%)"},
                                           StartCase{std::nullopt, 0, " 0/10(0%)"},
                                           StartCase{25, 10, " 10/10(100%)"}));

TEST_F(CourseTest, AFirstTouchPaysOnceACollisionOnlySavesAndNothingCountsBeforePlay) {
    OpenCourse();
    Checkpoint(1).ProcessSave(); // still starting up
    EXPECT_EQ(Saved(), 0);
    EXPECT_EQ(Checkpoint(1).CheckPointState, CheckPointState::none);
    h.StepSeconds(0.7);

    // Saving moves the stored index to 1 but leaves the checkpoint unpaid, so the first
    // ProcessSave below can still pay although the index is already saved.
    Checkpoint(1).SaveState(); // the pad's solid part
    EXPECT_EQ(Saved(), 1);
    h.StepSeconds(2);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Checkpoint(1).CheckPointState, CheckPointState::none);

    // The second call finds the checkpoint completed: gold stays at a single reward of 50.
    Checkpoint(1).ProcessSave();
    Checkpoint(1).ProcessSave();
    h.StepSeconds(2);
    EXPECT_EQ(Gold(), 50);
    EXPECT_EQ(Cups(), 5);
    EXPECT_EQ(Checkpoint(1).CheckPointState, CheckPointState::completed);
    EXPECT_FALSE(Checkpoint(1)._colliderTrigger->enabled());
    // Three calls were made during play and two events are logged, so the events match neither the
    // number of calls nor the single payment.
    EXPECT_EQ(Tracked("check_point_complete"),
              (std::vector<std::string>{"check_point=Skarrow", "check_point=Skarrow"}));
    EXPECT_EQ(Player().currentCheckpointID, 1);
}

TEST_F(CourseTest, TheStageMovesForwardOnlyAndSkipsStopAtTheEnds) {
    Play(2);
    Stages().SkipToNextCheckpoint();
    EXPECT_EQ(Checkpoint(3).CheckPointState, CheckPointState::none) << "a skip leaves it unpaid";
    Stages().BackToBeforeCheckpoint();
    // The stage went from 2 to 3 and back to 2, so 1 lies behind it and is refused. SetStage only
    // goes forward, while BackToBeforeCheckpoint may go back and stores the lower index too.
    Stages().SetStage(1);
    EXPECT_EQ(Stages().CurrentStageIndex, 2);
    EXPECT_EQ(Saved(), 2);
    Stages().SetStage(3);
    EXPECT_EQ(Saved(), 3);

    Stages().BackToBeforeCheckpoint();
    EXPECT_EQ(Stages().CurrentStageIndex, 2);
    EXPECT_EQ(Saved(), 2);
    EXPECT_LT(engine::Distance(PlayerAt(), CheckpointAt(2)), 0.05f);
    // Valid indices run from 0 to 10, so -1 and 11 are the nearest values outside. Such a skip is
    // ignored, not moved to the closest end.
    for (int bad : {-1, 11, 99}) {
        Stages().SkipToCheckpoint(bad);
        EXPECT_EQ(Stages().CurrentStageIndex, 2) << bad;
    }
    Stages().SkipToCheckpoint(10);
    Stages().SkipToNextCheckpoint();
    EXPECT_EQ(Stages().CurrentStageIndex, 10);
    Stages().SkipToCheckpoint(0);
    Stages().BackToBeforeCheckpoint();
    EXPECT_EQ(Stages().CurrentStageIndex, 0);
    EXPECT_EQ(Saved(), 0);
}

TEST_F(CourseTest, AtMostOneAdBreakEveryThirtySecondsTheSecondSkipped) {
    Play();
    Controller().ShowBreakAds(10);
    h.StepSeconds(10);
    Controller().ShowBreakAds(10);
    h.StepSeconds(10);
    EXPECT_EQ(AdBreaks(), 1);
    // The third request comes 31 s after the first but only 21 s after the second. It goes
    // through, so a skipped request does not restart the thirty seconds.
    h.StepSeconds(11); // 31 s after the first
    Controller().ShowBreakAds(10);
    h.StepSeconds(5);
    EXPECT_EQ(AdBreaks(), 2);
}

TEST_F(CourseTest, AKillRestartsOnTheCheckpointTwoUnscaledSecondsLaterEvenWithTimeStopped) {
    OpenCourse(3);
    PlatfromKill* kill = engine::FindObjectOfType<PlatfromKill>(false);
    ASSERT_NE(kill, nullptr);
    kill->CheckDie(); // still starting
    EXPECT_FALSE(Player().isDie);
    h.StepSeconds(0.7);

    engine::Time::SetTimeScale(0);
    kill->CheckDie();
    EXPECT_TRUE(Player().isDie);
    EXPECT_TRUE(Player().isCannotMove);
    // Moved 5 units away so that the final distance check proves the restart put the player back.
    Player().transform()->SetPosition(CheckpointAt(3) + engine::Vector3(0, 0, 5));
    // 1.9 s and then 2.1 s enclose the two second wait. The harness goes on counting unscaled time
    // while the time scale is 0.
    h.StepSeconds(1.9);
    EXPECT_TRUE(Player().isDie);
    h.StepSeconds(0.2);
    EXPECT_FALSE(Player().isDie);
    EXPECT_FALSE(Player().isCannotMove);
    EXPECT_EQ(Controller().State, SKState::Playing);
    EXPECT_LT(engine::Distance(PlayerAt(), CheckpointAt(3)), 0.05f);
    EXPECT_EQ(Controller().CountDie, 1);
    engine::Time::SetTimeScale(1);

    kill->CheckDie();
    // The second kill lands 0.5 s into the first one's wait. Its own two seconds end 2.5 s after
    // the first kill, and the steps reach 3.1 s, so both restarts are over and the count goes from
    // 1 to 3.
    h.StepSeconds(0.5);
    kill->CheckDie();
    h.StepSeconds(2.6);
    EXPECT_EQ(Controller().CountDie, 3) << "two kills, two restarts";
}

} // namespace
