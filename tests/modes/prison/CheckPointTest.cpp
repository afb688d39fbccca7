// Checkpoints: start-up over the saved one, reaching one (save, event, popup, pay), and the moves of the
// skip popup and the debug tools.
#include "PrisonFixture.h"

#include "modes/prison/events/CheckPointCompleteEvent.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/ui/RatingPanel.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using prisontest::PrisonWorld;
namespace L = prison::layout;

// Each test enters the course over a chosen saved checkpoint, moves the player onto or near a
// point and steps frames, so that the checkpoints themselves notice him. The results are then read
// from the points' states, the profile in memory, the stored value, the popup and the log.
class CheckPointTest : public PrisonWorld {};

struct StartCase {
    int saved;
    int completed; // checkpoints found completed, each with its decoration and one effect
    bool placed;   // the player stands on the saved checkpoint
};

TEST_F(CheckPointTest, StartUpMarksTheSavedCheckPointsAndPlacesThePlayerOnTheSavedOne) {
    // A saved id n completes points 0 to n, so 5 gives six of them. The last two cases lie just
    // outside the ids 0 to 9: -1 completes none, 10 completes all ten, and neither places the
    // player.
    for (const StartCase c : {StartCase{0, 1, true}, StartCase{5, 6, true}, StartCase{9, 10, true},
                              StartCase{-1, 0, false}, StartCase{10, 10, false}}) {
        SCOPED_TRACE("saved " + std::to_string(c.saved));
        // Moved away first, so that a position left by the previous case cannot pass for a
        // placement in this one.
        Player().transform()->SetPosition({0, 0, 0}); // the hub's centre, far from every checkpoint
        // A fatal failure inside a helper only leaves the helper; this wrapper ends the test as
        // well.
        ASSERT_NO_FATAL_FAILURE(Enter(c.saved)) << "scene 3 loads";
        int completed = 0, decorated = 0;
        for (const auto& p : Points().listCheckPoint) {
            completed += p->checkPointState == CheckPointState::completed;
            decorated += p->vfxComplete->activeSelf();
        }
        EXPECT_EQ(completed, c.completed);
        EXPECT_EQ(decorated, c.completed);
        EXPECT_EQ(Effects(), c.completed);
        EXPECT_EQ(h.CountLogged("Invalid checkpoint index") > 0, !c.placed);
        if (c.placed) {
            EXPECT_LT(engine::Distance(Player().transform()->position(), L::CheckPointAt(c.saved)), 0.05f);
            // Placing him must also leave him nearly at rest, not still falling or sliding.
            EXPECT_LT(engine::Magnitude(Player().rb->velocity()), 0.5f);
            EXPECT_NEAR(shell::FollowPlayer::Instance()->transform()->eulerAngles().y, 0, 0.5f)
                << "facing +z";
        }
        // Each case on a fresh course: the scene goes, the log starts over.
        Ui().LoadingInGame->UnloadScene(shell::BuildConstants::Scenes::RezuvPrison);
        // The scene takes frames to unload. The next Enter has to find no controller from this
        // case, so the loop waits for the instance to go, for at most 600 steps.
        h.StepUntil([] { return !prison::RezuvPrisonController::Instance(); }, 600);
        h.StepSeconds(1.5); // the effects have gone
        // The warning is counted over the whole log, so one left over from an earlier case would
        // spoil the next count.
        h.ClearLogs();
    }
}

TEST_F(CheckPointTest, ReachingOneSavesRaisesThenOpensThePopupAndPaysAfterTheFlyIns) {
    Enter(0);
    h.StepSeconds(1.5); // the card's fly-ins and the course's start have settled
    // Read after things have settled, so that the differences below hold only what checkpoint 1
    // pays.
    const int gold = gm->PlayerProfile->Gold;
    const int cups = gm->PlayerProfile->CupPoint;
    std::vector<std::string> order;
    shelltest::Recorder<prison::Fennick_reskin::CheckPointCompleteEvent> events;
    // Notes the stored checkpoint and the popup's state at the moment the event arrives. That
    // fixes the order: the save comes before the event, and the popup opens after it.
    struct Probe {
        std::vector<std::string>* order;
        prison::Fennick_reskin::CheckPointUi* popup;
        void On(prison::Fennick_reskin::CheckPointCompleteEvent& e) {
            order->push_back("event " + std::to_string(e.checkpoint) + " saved " +
                             std::to_string(framework::PrefsUtils::GetInt("prison_c_p", -1)) +
                             (popup->isTrigger ? " popup open" : " popup closed"));
        }
    } probe{&order, &Popup()};
    framework::EventManager::Instance().AddListener(&probe, &Probe::On);

    PutPlayer(1, {0, 0, -1.5f}); // exactly the reach (inside the trigger too)
    h.Step(1);
    // The probe is a local registered by address, so it is taken off before the assertion below,
    // which may leave the test early.
    framework::EventManager::Instance().RemoveListener(&probe, &Probe::On);
    ASSERT_EQ(order, std::vector<std::string>{"event 1 saved 1 popup closed"});
    EXPECT_TRUE(Popup().isTrigger);
    EXPECT_EQ(gm->PlayerProfile->Gold, gold) << "the gold waits for its coins";
    h.StepSeconds(2);
    EXPECT_EQ(gm->PlayerProfile->Gold, gold + 50);
    EXPECT_EQ(gm->PlayerProfile->CupPoint, cups + 5);
    EXPECT_EQ(Tracked("check_point_complete"), std::vector<std::string>{"check_point=WuzzleRezuv"});
    EXPECT_EQ(Point(1).meshRenderer->material()->color(), engine::Color(1, 0, 0, 1));

    PutPlayer(1, {0, 0, 0}); // a second reach
    h.Step(3);
    // The recorder has listened since before the first reach, so a single entry means the second
    // reach raised nothing.
    EXPECT_EQ(events.seen.size(), 1u);
    EXPECT_EQ(gm->PlayerProfile->RezuvPrisonProfile.checkPoint, 1);
}

TEST_F(CheckPointTest, OnlyAWalkIntoTheTriggerOffersTheRating) {
    Enter(0);
    h.StepSeconds(1);
    // With the trigger off, only the distance test can complete the point, and that way must not
    // bring up the rating.
    Point(1).GetComponent<engine::SphereCollider>()->SetEnabled(false); // the reach test alone
    PutPlayer(1, {0, 0, -1.5f});
    h.Step(2);
    ASSERT_EQ(Point(1).checkPointState, CheckPointState::completed);
    EXPECT_FALSE(Ui().RatingPanel->IsVisible());
    Popup().Close();
    h.Step(1);
    PutPlayer(
        2, {0, 0, -2.3f}); // inside the 2 m trigger (the player's capsule adds its radius), beyond the reach
    h.StepUntil([this] { return Point(2).checkPointState == CheckPointState::completed; }, 10);
    EXPECT_EQ(Point(2).checkPointState, CheckPointState::completed);
    // The player stands farther off than the 1.5 m reach, so it was the trigger that completed the
    // point.
    EXPECT_GT(engine::Distance(Player().transform()->position(), Point(2).transform()->position()), 1.5f);
    h.StepSeconds(1);
    EXPECT_TRUE(Ui().RatingPanel->IsVisible());
}

TEST_F(CheckPointTest, ASkipMovesTheSavedCheckPointInMemoryAndTheNextFramePays) {
    Enter(3);
    h.StepSeconds(1);
    Points().NextCheckPoint();
    EXPECT_EQ(gm->PlayerProfile->RezuvPrisonProfile.checkPoint, 4);
    EXPECT_EQ(Stored("prison_c_p"), -100) << "nothing written by the move itself";
    // The move puts the player at the point but does not complete it. The point finds him there on
    // the next frame, and only that landing marks it and writes the save.
    EXPECT_EQ(Point(4).checkPointState, CheckPointState::none);
    h.Step(1);
    EXPECT_EQ(Point(4).checkPointState, CheckPointState::completed);
    EXPECT_EQ(Stored("prison_c_p"), 4) << "the landing saves";
}

TEST_F(CheckPointTest, NextBackAndLastStayInsideTheList) {
    Enter(0);
    prison::CheckPointController& points = Points();
    // A reference, so each check below sees the value left by the latest move.
    int& saved = gm->PlayerProfile->RezuvPrisonProfile.checkPoint;
    points.BackCheckPoint();
    EXPECT_EQ(saved, 0);
    points.lastIdCheckPoint();
    EXPECT_EQ(saved, 9);
    points.NextCheckPoint();
    EXPECT_EQ(saved, 9);
    points.BackCheckPoint();
    EXPECT_EQ(saved, 8);
    // The share comes from the saved id: 8 with ten checkpoints gives 80, although the points 0 to
    // 8 are nine.
    EXPECT_EQ(points.CheckPointPercent(), 80);
}

TEST_F(CheckPointTest, ASkippedCheckPointReachedLaterSavesItsLowerId) {
    Enter(2);
    h.StepSeconds(1);
    // From checkpoint 2 straight to 4, which leaves 3 uncompleted behind him.
    PutPlayer(4, {});
    h.Step(2);
    Popup().Close();
    EXPECT_EQ(gm->PlayerProfile->RezuvPrisonProfile.checkPoint, 4);
    EXPECT_EQ(Point(3).checkPointState, CheckPointState::none);
    PutPlayer(3, {});
    h.Step(2);
    // The latest point reached wins, not the highest: the saved id goes back from 4 to 3.
    EXPECT_EQ(gm->PlayerProfile->RezuvPrisonProfile.checkPoint, 3);
}

TEST_F(CheckPointTest, AMissingMarkerOrDecorationIsNamedAndSkipped) {
    Enter(0);
    h.StepSeconds(1);
    // Both references are emptied before the reach, so the completion meets each gap in turn. It
    // has to warn with the object's and the field's name and carry on to the popup.
    Point(1).meshRenderer = nullptr;
    Point(1).vfxComplete = nullptr;
    Point(1).GetComponent<engine::MeshRenderer>(); // the post is a child: the checkpoint has none of its own
    PutPlayer(1, {});
    h.Step(1);
    EXPECT_EQ(Point(1).checkPointState, CheckPointState::completed);
    EXPECT_TRUE(h.Logged("CheckPoint check_point_1: meshRenderer is not set", engine::LogLevel::Warning));
    EXPECT_TRUE(h.Logged("CheckPoint check_point_1: vfxComplete is not set", engine::LogLevel::Warning));
    EXPECT_TRUE(Popup().isTrigger) << "the steps after them still run";
}

} // namespace
