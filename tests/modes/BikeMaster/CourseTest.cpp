// The bike course: pay and saves at checkpoints, the skip, the finish, deaths and respawns.
#include "BikeFixture.h"

#include "shell/ui/AdsBreakPanel.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace biketest {
namespace {

class Course : public BikeFixture {
protected:
    int Cups() const { return gm->PlayerProfile->CupPoint; }
};

TEST_F(Course, ASkippedToCheckpointPaysGoldButNoCupsAndTheNextPaysBoth) {
    Open(5);
    const int gold = Gold(), cups = Cups();
    // Moves the saved checkpoint from 5 to 6 without paying. The bike's own arrival at 6 below
    // then counts as the skipped one, which brings gold but no cups.
    List()->NextCheckPoint();
    EXPECT_EQ(Saved(), 6);
    EXPECT_EQ(Gold(), gold) << "the skip pays nothing";
    RideInto(6);
    h.StepSeconds(2);
    EXPECT_EQ(Gold(), gold + 50);
    EXPECT_EQ(Cups(), cups);
    RideInto(7);
    h.StepSeconds(2);
    // 50 for checkpoint 6 and 50 for checkpoint 7; the cups come from 7 alone.
    EXPECT_EQ(Gold(), gold + 100);
    EXPECT_EQ(Cups(), cups + 5);
    EXPECT_EQ(Saved(), 7);
    EXPECT_EQ(engine::Prefs::GetInt("c_p", -1), 7);
    RideInto(7);
    h.StepSeconds(2);
    EXPECT_EQ(Gold(), gold + 100) << "a completed checkpoint pays nothing";
}

TEST_F(Course, TheFinishPaysAThousandAndStartsTheCourseOver) {
    // Checkpoint 50 is the finish, so a save of 49 leaves one arch to ride into.
    Open(49);
    const int gold = Gold(), cups = Cups();
    RideInto(50);
    h.StepSeconds(2);
    EXPECT_EQ(Gold(), gold + 1000);
    EXPECT_EQ(Cups(), cups + 5);
    EXPECT_EQ(Saved(), 0);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::Prefs::GetInt("c_p", -1), 0);
    // Starts at 1 because checkpoint 0, where the bike is put back, counts as completed straight
    // away.
    for (int i = 1; i <= 50; ++i)
        EXPECT_EQ(Checkpoint(i)->checkPointState, CheckPointState::none) << i;
    EXPECT_EQ(Checkpoint(0)->checkPointState, CheckPointState::completed);
    EXPECT_NEAR(engine::Distance(Bike()->transform()->position(), Checkpoint(0)->transform()->position()), 0,
                0.5f);
}

TEST_F(Course, TheAdBreakComesAtAVisitsFirstCheckpointOnlyAndTheInterstitialAtEach) {
    Open(0);
    RideInto(1);
    h.StepSeconds(0.5);
    RideInto(2);
    h.StepSeconds(0.5);
    EXPECT_FALSE(Controller()->isCanShowAds);
    EXPECT_TRUE(Ui().AdsBreakPanel->IsVisible());
    // Hidden by hand, so that a second showing at checkpoint 3 could be seen.
    Ui().AdsBreakPanel->Hide();
    RideInto(3);
    h.StepSeconds(0.5);
    EXPECT_FALSE(Ui().AdsBreakPanel->IsVisible()) << "once a visit";
    const std::vector<std::string> asked = Placements(framework::AdsType::Interstitial);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "check_point_completed"), 3)
        << "asked at each checkpoint";
    EXPECT_EQ(Tracked("check_point_complete"), (std::vector<std::string>(3, "check_point=BikeMaster")));
}

TEST_F(Course, ADeathRespawnsOneBikeAtTheSavedCheckpointAndASecondDeathIsIgnored) {
    Open(3);
    // A Ref reads as null once its object is destroyed, which lets the test see the old bike go
    // while Bike() moves on to the new one.
    engine::Ref<PlayerBike> first(Bike());
    first->Die(shell::Fennick_reskin::PopupType::Lose);
    // Comes before any frame has run, while the first death is still being handled; the single
    // "die" event below shows that it was dropped.
    first->Die(shell::Fennick_reskin::PopupType::Lose);
    EXPECT_EQ(Tracked("die"), std::vector<std::string>{"0=BikeMaster"});
    h.Step(2);
    EXPECT_FALSE(first) << "the dead bike is gone";
    // With the two frames above, about 0.15 s have passed since the death, enough for the new bike
    // to stand at its checkpoint.
    h.StepSeconds(0.12);
    ASSERT_TRUE(Bike());
    EXPECT_NEAR(engine::Distance(Bike()->transform()->position(), Checkpoint(3)->transform()->position()), 0,
                0.3f);
    // Lets the rest of the death sequence play out, so a second respawn caused by the second death
    // would have been logged by now.
    h.StepSeconds(2.5);
    EXPECT_EQ(h.CountLogged("Player destroyed, spawning new player..."), 1);
    EXPECT_TRUE(h.Logged("VFX destroyed"));
    EXPECT_TRUE(h.Logged("Replay event raised with checkpoint ID: 3"));
}

TEST_F(Course, LeavingDuringTheRespawnLeavesNoBikeAnywhere) {
    Open(0);
    Bike()->Die(shell::Fennick_reskin::PopupType::Lose);
    // The unload is asked for while the respawn is still pending. The second that follows is
    // longer than the respawn takes, so a bike spawned late would be found.
    engine::SceneManager::UnloadSceneAsync(std::string_view("BikeMaster"));
    h.StepSeconds(1);
    EXPECT_EQ(engine::FindObjectsOfType<PlayerBike>(true).size(), 0u);
}

// A saved checkpoint to open the course with, and whether the respawned bike's box collider should
// then be on.
struct ChuteCase {
    int saved;
    bool on;
};

class Chute : public Course, public ::testing::WithParamInterface<ChuteCase> {};

// The box collider rides the walled chutes 11-12 and 17-18 only.
TEST_P(Chute, TheRespawnedBikesBoxIsOnOnlyAtTheChutes) {
    Open(GetParam().saved);
    h.StepSeconds(0.3);
    EXPECT_EQ(Bike()->Collider->enabled(), GetParam().on);
}

// A chute's first checkpoint turns the box on and its last turns it off, so both ends of both
// chutes are tried, with 0 as a plain start.
INSTANTIATE_TEST_SUITE_P(Saved, Chute,
                         ::testing::Values(ChuteCase{0, false}, ChuteCase{11, true}, ChuteCase{12, false},
                                           ChuteCase{17, true}, ChuteCase{18, false}));

TEST_F(Course, ReachingCheckpointsSwitchesTheBoxAtTheChutesEnds) {
    Open(10);
    RideInto(11);
    // Checked without stepping a frame: the switch has to happen inside the trigger call itself.
    EXPECT_TRUE(Bike()->Collider->enabled());
    RideInto(12);
    EXPECT_FALSE(Bike()->Collider->enabled());
    RideInto(17);
    EXPECT_TRUE(Bike()->Collider->enabled());
    RideInto(18);
    EXPECT_FALSE(Bike()->Collider->enabled());
}

TEST_F(Course, ASavedCheckpointOutsideTheListLeavesTheBikeWhereItWas) {
    Open(0);
    // Changed after Open, so the bike already stands at a valid checkpoint. The list ends at 50,
    // which puts 99 out of range.
    gm->PlayerProfile->BikeMasterProfile.checkPoint = 99;
    const engine::Vector3 at = Bike()->transform()->position();
    List()->SetPositionPlayer();
    EXPECT_TRUE(h.Logged("Invalid checkpoint index", engine::LogLevel::Error));
    EXPECT_EQ(Bike()->transform()->position(), at);
}

} // namespace
} // namespace biketest
