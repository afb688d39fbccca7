/*
 * Runs the ad-break panel on simulated time: it counts down from 3, asks for an interstitial and
 * pays its gold once that ad closes. An ad that is skipped pays nothing.
 */
#include "ShellUiFixture.h"

#include "shell/ui/AdsBreakPanel.h"

#include "engine/ui/Text.h"

using namespace shell;
using framework::AdsType;

namespace {

class AdsBreakPanelTest : public shelltest::ShellUiTest {
protected:
    AdsBreakPanel& Panel() { return *Ui().AdsBreakPanel; }
    std::string Count() const { return ui.Text("UI/Canvas/AdsBreakPanel/card/txtAdsBreakTime"); }
};

TEST_F(AdsBreakPanelTest, ItCountsDownThenPaysThroughTheInterstitialsClose) {
    Play(GameType::RezuvHaven);
    const int gold = Gold();
    Panel().SetInfo(50);
    EXPECT_EQ(Panel().txtAdsBreakReward->text(), "<color=#568BEB>REWARD</color> <color=#FF8929>+50</color>");
    EXPECT_EQ(Count(), "Ad in 3");
    // The extra 0.02 s keeps the clock just past each whole second, so a frame's rounding cannot
    // leave the count one step behind.
    h.StepSeconds(1.02);
    EXPECT_EQ(Count(), "Ad in 2");
    h.StepSeconds(1);
    EXPECT_EQ(Count(), "Ad in 1");
    EXPECT_EQ(Requests("Show", AdsType::Interstitial, "AdsBreakRezuvHaven"), 0);
    h.StepSeconds(1);
    EXPECT_EQ(Requests("Show", AdsType::Interstitial, "AdsBreakRezuvHaven"), 1);
    // Leaves time for the ad to open and close, since the gold arrives with the close and not with
    // the request.
    h.StepSeconds(0.5);
    EXPECT_FALSE(Shown(&Panel()));
    EXPECT_EQ(Gold(), gold + 50);
}

// The interval since the last interstitial has not passed: the facade skips the ad, nothing is paid.
TEST_F(AdsBreakPanelTest, ASkippedInterstitialPaysNothing) {
    Play(GameType::ToiletWar);
    manager->lastTimeShowInter = Now();
    const int gold = Gold();
    Panel().SetInfo(10);
    h.StepSeconds(3.5);
    // The request still counts: the panel asks either way, and the refusal comes after it.
    EXPECT_EQ(Requests("Show", AdsType::Interstitial, "AdsBreakToiletWar"), 1);
    EXPECT_EQ(Gold(), gold);
}

} // namespace
