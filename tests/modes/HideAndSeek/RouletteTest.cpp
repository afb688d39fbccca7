// The role roulette: where it lands, the rewarded switch, and the move HUDs it opens.
#include "HASWorld.h"

#include "framework/ads/AdManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace hastest {
namespace {

// The roulette of a fresh round whose draw is scripted: r = 100 * value.
class RouletteTest : public HASWorld {
protected:
    // Starts the roulette over with a known draw. The old routine is stopped so that two do not
    // flip the same card, and isOn is cleared because SetInfo on an open panel only hides the
    // human model. The script is set just before SetInfo, which takes the draw, and cleared
    // afterwards so that later draws are random again.
    void Reopen(float value) {
        Roulette().StopAllCoroutines();
        Roulette().isOn = false;
        engine::Random::Script({value});
        Roulette().SetInfo();
        engine::Random::ClearScript();
    }
    void LoadAds() {
        framework::AdManager::Instance()->InitAdsInGame(false);
        h.Step(5);
    }
    // Compares the shown side before and after each frame, so the count is right as long as no two
    // flips share a frame.
    int Flips(double seconds) {
        int flips = 0;
        bool seeker = Roulette().SeekerShown();
        for (double t = 0; t < seconds; t += engine::Time::deltaTime()) {
            h.Step(1);
            if (Roulette().SeekerShown() != seeker) ++flips;
            seeker = Roulette().SeekerShown();
        }
        return flips;
    }
};

TEST_F(RouletteTest, LandsOppositeItsStartAfterSeventeenFlipsInFiveAndAHalfSeconds) {
    // The draws 20.5 and 21.5 lie on either side of the split between a Hider and a Seeker start.
    // Seventeen flips is an odd number, so each lands on the side opposite its start.
    for (const auto& [value, start, landed] : {std::tuple{0.205f, "Hider", HASPlayerType::seeker},
                                               std::tuple{0.215f, "Seeker", HASPlayerType::hidder}}) {
        SCOPED_TRACE(start);
        Reopen(value);
        EXPECT_EQ(Roulette().txtType->text(), start);
        EXPECT_EQ(Flips(6.0), 17); // 5.5 s of waits, each ending on the frame after its deadline
        EXPECT_TRUE(Roulette().btnChangeSide->gameObject()->activeSelf());
        h.StepSeconds(2.6);
        EXPECT_FALSE(Roulette().btnChangeSide->gameObject()->activeSelf());
        h.StepSeconds(1.5);
        EXPECT_EQ(Part().playerType, landed);
        EXPECT_EQ(Round().hideAndSeekState, HideAndSeekState::Wait);
        const bool hider = landed == HASPlayerType::hidder;
        EXPECT_EQ(HidderMoveUi::Get()->IsVisible(), hider);
        EXPECT_EQ(SeekerMoveUi::Get()->IsVisible(), !hider);
        EXPECT_TRUE(Listed(hider ? Round().listHidder : Round().listSeeker, Part().gameObject()));
        EXPECT_FALSE(Listed(hider ? Round().listSeeker : Round().listHidder, Part().gameObject()));
        EXPECT_EQ(Part().modelPlayer->activeSelf(), !hider);
        // Undoes the round before the next pass, whose checks could otherwise be met by the lists,
        // state and HUDs left over from this one.
        Round().ReturnAllToPool();
        Round().ChangeStateMap(HideAndSeekState::SelectType);
        HidderMoveUi::Get()->HideInfo();
        SeekerMoveUi::Get()->HideInfo();
        h.Step(15);
    }
}

TEST_F(RouletteTest, ASwitchAfterTheLastFlipAppliesTheOtherSideAndTracksTheLandedOne) {
    LoadAds();
    Reopen(0.5f); // starts on Seeker, lands on Hider
    // At 6.8 s the last flip is over and the button for changing sides is still up.
    h.StepSeconds(5.8 + 1);
    ASSERT_TRUE(Roulette().btnChangeSide->gameObject()->activeSelf());
    ASSERT_TRUE(ui.Click("UI/Canvas/hasRandomTypeUi/card/btnChangeSide"));
    h.Step(5);
    EXPECT_FALSE(Roulette().btnChangeSide->gameObject()->activeSelf());
    EXPECT_TRUE(Roulette().SeekerShown());
    // The tracked value is the side the roulette landed on, although the panel already shows the
    // other one.
    EXPECT_EQ(Tracked("Reward change side: "), std::vector<std::string>{"Value: =hidder"});
    h.StepSeconds(3.2);
    EXPECT_EQ(Part().playerType, HASPlayerType::seeker);
    EXPECT_TRUE(Listed(Round().listSeeker, Part().gameObject()));
    EXPECT_FALSE(Listed(Round().listHidder, Part().gameObject()));
}

TEST_F(RouletteTest, ASwitchRewardAfterTheRoleIsSetChangesNothing) {
    Reopen(0.5f);
    // Ten seconds in, the roulette has closed and the role has been applied.
    h.StepSeconds(5.8 + 4.2);
    ASSERT_EQ(Part().playerType, HASPlayerType::hidder);
    Roulette().isOn = true; // the panel still closing
    LoadAds();
    // A reward that lands now: the role and both lists stay.
    Roulette().ChangeSide();
    h.Step(5);
    EXPECT_EQ(Part().playerType, HASPlayerType::hidder);
    // Counted rather than looked up, so that a second entry for the player would show as well.
    int listed = 0;
    for (const auto& e : Round().listHidder)
        listed += e.get() == Part().gameObject();
    EXPECT_EQ(listed, 1);
    EXPECT_FALSE(Listed(Round().listSeeker, Part().gameObject()));
    EXPECT_TRUE(Tracked("Reward change side: ").empty());
}

TEST_F(RouletteTest, TheWayHomeDuringTheRouletteAppliesNoRoleAndLetsTheNextRoundOpenIt) {
    h.StepSeconds(2);
    Ui().SettingPanel->OnHome();
    // Runs well past the time at which the roulette would have applied a role, had its routine
    // survived.
    h.StepSeconds(10);
    EXPECT_EQ(Part().playerType, HASPlayerType::none);
    EXPECT_FALSE(Roulette().IsVisible());
    EXPECT_FALSE(HidderMoveUi::Get()->IsVisible() || SeekerMoveUi::Get()->IsVisible());
    h.LoadScene(shell::BuildConstants::Scenes::HideAndSeek, engine::LoadSceneMode::Additive);
    h.Step(5);
    EXPECT_TRUE(Roulette().isOn);
    EXPECT_TRUE(Roulette().IsVisible());
}

TEST_F(RouletteTest, OpeningAgainWhileOpenOnlyHidesTheHumanModel) {
    // Switched on first, so that the hiding done by SetInfo can be seen.
    Part().modelPlayer->SetActive(true);
    h.StepSeconds(1);
    const bool seeker = Roulette().SeekerShown();
    Roulette().SetInfo();
    EXPECT_FALSE(Part().modelPlayer->activeSelf());
    EXPECT_EQ(Roulette().SeekerShown(), seeker);
    EXPECT_EQ(Flips(5.5), 17 - 4); // the first routine runs on alone: 4 flips were done in its first second
}

TEST_F(RouletteTest, TheSeekersJumpWaitsForTheHuntAndTheHidersWorksThroughout) {
    StartAs(HASPlayerType::seeker);
    Player().transform()->SetPosition(Player().transform()->position());
    h.StepSeconds(0.5);
    // The height at rest is the baseline for both jumps: the one in the head start must leave it
    // within 0.05, the one in the hunt must exceed it by 0.2.
    const float y = Player().transform()->position().y;
    SeekerMoveUi::Get()->JumpSeeker();
    h.StepSeconds(0.2);
    EXPECT_NEAR(Player().transform()->position().y, y, 0.05f);
    // Ends the head start; the half second lets the round pass into the hunt before the second
    // try.
    Round().timeWait = 0;
    h.StepSeconds(0.5);
    SeekerMoveUi::Get()->JumpSeeker();
    h.StepSeconds(0.2);
    EXPECT_GT(Player().transform()->position().y, y + 0.2f);
}

} // namespace
} // namespace hastest
