/*
 * Checks the course's on-screen panel: the progress text, the timed fill, the jetpack hold buttons
 * and the skip. ProgressText is static and is tested without a scene; the other tests open the
 * course with Play() and work on the live widgets through Hud().
 */
#include "SkarrowFixture.h"

#include "shell/player/BtnBooster.h"
#include "shell/ui/BtnJetpackUp.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace skarrow;

namespace {

class HudTest : public skarrowtest::SkarrowWorld {};

TEST(SkarrowProgressText, RoundsHalvesAwayFromZeroWithALeadingBlank) {
    struct Case {
        float value, max;
        const char* text;
    };
    // The last two cases are exact halves: 1/8 is 12.5 and becomes 13, 1/200 is 0.5 and becomes 1.
    for (const Case c : {Case{1, 3, " 1/3(33%)"}, Case{2, 3, " 2/3(67%)"}, Case{0, 10, " 0/10(0%)"},
                         Case{10, 10, " 10/10(100%)"}, Case{1, 8, " 1/8(13%)"}, Case{1, 200, " 1/200(1%)"}})
        EXPECT_EQ(SkarrowPanel::ProgressText(c.value, c.max), c.text);
    EXPECT_EQ(SkarrowPanel::ProgressText(1, 0), " 1/0(0%)") << "no course to measure: no share";
}

TEST_F(HudTest, TheFillRunsHalfASecondAndTheLastFillStartedWins) {
    Play(2);
    EXPECT_FLOAT_EQ(Hud().FillProgress->fillAmount(), 0.2f);
    Hud().SetProgress(5, 10);
    // Halfway through the half second the fill is midway between 0.2 and 0.5, at 0.35.
    h.StepSeconds(0.25);
    EXPECT_NEAR(Hud().FillProgress->fillAmount(), 0.35f, 0.03f);
    // Starts while the first fill still has a quarter second to run. The 0.6 s outlasts both, so
    // ending on 0.1 shows that the older one did not write last.
    Hud().SetProgress(1, 10);
    h.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Hud().FillProgress->fillAmount(), 0.1f);
    EXPECT_EQ(Hud().txtProgress->text(), " 1/10(10%)");
}

TEST_F(HudTest, TheHoldButtonsFollowTheBoosterInTheSameFrame) {
    Play();
    auto* up = Hud().btnJetpackUp->gameObject();
    auto* down = Hud().btnJetpackDown->gameObject();
    EXPECT_FALSE(up->activeSelf());
    Hud().btnBoosterJetPack->UseBoosterForTime(15);
    h.Step();
    EXPECT_TRUE(up->activeSelf());
    EXPECT_TRUE(down->activeSelf());
    // Clearing the flag directly ends the booster without waiting out its 15 s; one frame is
    // enough for the buttons to follow.
    Hud().btnBoosterJetPack->use = false;
    h.Step();
    EXPECT_FALSE(up->activeSelf());
    EXPECT_FALSE(down->activeSelf());
}

TEST_F(HudTest, AHoldButtonWithoutAJetpackPartCallsNothing) {
    Play();
    Player().playerJetpack = nullptr;
    engine::PointerEventData e;
    Hud().btnJetpackUp->OnPointerDown(e);
    Hud().btnJetpackUp->OnPointerUp(e);
    Hud().btnJetpackDown->OnPointerDown(e);
    Hud().btnJetpackDown->OnPointerUp(e);
    SUCCEED();
}

TEST_F(HudTest, TheSkipMovesOnlyThroughTheRewardedAdsReward) {
    Play(3);
    // The press by itself must leave the stage at 3, since the move belongs to the ad's reward.
    Hud().NextCheckpoint();
    h.StepSeconds(0.5);
    EXPECT_EQ(Stages().CurrentStageIndex, 3);
}

} // namespace
