/*
 * Tests the idle countdown of the hub: SetInfo starts ten seconds, the last three are shown as a
 * number, then an interstitial is requested and the count begins again. A tap restarts it and
 * Close ends it.
 */
#include "ShellUiFixture.h"

#include "shell/ui/IdleInterPanel.h"

using namespace shell;
using framework::AdsType;

namespace {

class IdleInterPanelTest : public shelltest::ShellUiTest {
protected:
    IdleInterPanel& Panel() { return *Ui().IdleInterPanel; }
    int IdleAds() const { return Requests("ShowInterNow", AdsType::Interstitial, "idle_inter"); }
    // Press and release each get their own frame, so the panel can see both.
    void Tap() {
        ui.PressAt({100, 100});
        h.Step();
        ui.ReleaseFinger();
        h.Step();
    }
};

// With 10 s to count: 3 shows once 3.5 s remain (3.5 rounds to 4), the ad once 0.5 s remain.
TEST_F(IdleInterPanelTest, AnUntouchedHubCountsThreeTwoOneThenShowsTheAd) {
    Panel().SetInfo();
    h.StepSeconds(6.45);
    EXPECT_FALSE(Shown(&Panel()));
    h.StepSeconds(0.1);
    EXPECT_TRUE(Shown(&Panel()));
    EXPECT_EQ(ui.Text("UI/Canvas/IdleInterPanel/card/txCoolDown"), "3");
    h.StepSeconds(1);
    EXPECT_EQ(ui.Text("UI/Canvas/IdleInterPanel/card/txCoolDown"), "2");
    h.StepSeconds(1.85); // 9.4 s
    EXPECT_EQ(IdleAds(), 0);
    // 9.6 s in all, past the ad's moment at 9.5 s.
    h.StepSeconds(0.2);
    EXPECT_EQ(IdleAds(), 1);
    EXPECT_TRUE(h.Logged("show inter idle"));
    h.StepSeconds(0.5);
    EXPECT_FALSE(Shown(&Panel())) << "the count starts again";
    h.StepSeconds(9.5);
    EXPECT_EQ(IdleAds(), 2);
}

TEST_F(IdleInterPanelTest, ATapStartsTheCountOver) {
    Panel().SetInfo();
    h.StepSeconds(8);
    ASSERT_TRUE(Shown(&Panel()));
    Tap();
    h.StepSeconds(0.5);
    EXPECT_FALSE(Shown(&Panel()));
    h.StepSeconds(2);
    EXPECT_EQ(IdleAds(), 0);
    // 0.5 + 2 + 7.2 = 9.7 s, so a fresh count has just passed 9.5 s.
    h.StepSeconds(7.2); // 9.7 s after the tap
    EXPECT_EQ(IdleAds(), 1);
}

TEST_F(IdleInterPanelTest, ClosedItCountsNoMore) {
    Panel().SetInfo();
    h.StepSeconds(7);
    Panel().Close();
    // 19 s in all, far beyond the ad's moment had the count gone on.
    h.StepSeconds(12);
    EXPECT_EQ(IdleAds(), 0);
    EXPECT_FALSE(Shown(&Panel()));
}

} // namespace
