/*
 * Plays the revive offer of a Toilet War round through its on-screen button and checks what
 * reaches the mode link, the ads and the analytics. Die() opens the offer, NextReward() decides
 * how the coming ad ends, and half a second of stepping follows each click before the outcome is
 * read.
 */
#include "ShellUiFixture.h"

#include "shell/ui/RevivePanel.h"

using namespace shell;
using framework::AdsType;
using shelltest::LinkCalls;

namespace {

class RevivePanelTest : public shelltest::ShellUiTest {
protected:
    RevivePanel& Panel() { return *Ui().RevivePanel; }
    void Die() {
        gm->PlayerProfile->ToiletWarProfile.currentLevel = 3;
        // The mode has to be running before SetInfo, which otherwise shows no panel and asks for
        // no MREC.
        Play(GameType::ToiletWar);
        Panel().SetInfo(GameType::ToiletWar);
        h.StepSeconds(0.5);
    }
};

TEST_F(RevivePanelTest, ARewardedReviveRevivesTracksAndCloses) {
    Die();
    EXPECT_EQ(Requests("Show", AdsType::MREC, "revive"), 1);
    // Scripted before the click, because the click itself starts the ad.
    NextReward(true);
    ASSERT_TRUE(ui.Click("UI/Canvas/RevivePanel/card/ReviveButton"));
    h.StepSeconds(0.5);
    EXPECT_EQ(LinkCalls(), (std::vector<std::string>{"ToiletWar.Revive"}));
    EXPECT_EQ(Tracked("revive"), (std::vector<std::string>{"revive(level=3)"}));
    EXPECT_EQ(Requests("Show", AdsType::Rewarded, ""), 1);
    EXPECT_FALSE(Shown(&Panel()));
}

// Mended: the offer and its MREC stay when the ad ends without its reward, so the player can still
// decline or go home instead of staying dead with no panel.
TEST_F(RevivePanelTest, AnUnrewardedReviveKeepsTheOfferOpen) {
    Die();
    NextReward(false);
    ASSERT_TRUE(ui.Click("UI/Canvas/RevivePanel/card/ReviveButton"));
    h.StepSeconds(0.5);
    EXPECT_TRUE(LinkCalls().empty());
    EXPECT_TRUE(Tracked("revive").empty());
    EXPECT_TRUE(Shown(&Panel()));
    EXPECT_EQ(Requests("Hide", AdsType::MREC, ""), 0);
    EXPECT_TRUE(ui.IsVisible("UI/Canvas/RevivePanel/card/NoThankButton"));
}

TEST_F(RevivePanelTest, WithNoModeRunningNothingShows) {
    Panel().SetInfo(GameType::ToiletWar);
    h.StepSeconds(0.5);
    EXPECT_FALSE(Shown(&Panel()));
    EXPECT_EQ(Requests("Show", AdsType::MREC, "revive"), 0);
}

} // namespace
