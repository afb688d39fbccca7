/*
 * Checks the win panel from its opening to each way out: no thanks, the rewarded double and home.
 * Win() brings a mode's panel to rest with its cups already booked, and Continue() then presses a
 * button and compares mode calls and gold twice, shortly after the click and again once the coins
 * have landed. The tables hold one row per mode, because the calls and the moment of payment
 * differ between modes. A stored "rate_" flag decides whether the rating prompt comes first.
 */
#include "ShellUiFixture.h"

#include "shell/ui/RatingPanel.h"
#include "shell/ui/WinPanel.h"

#include "engine/prefs/Prefs.h"

using namespace shell;
using framework::AdsType;
using shelltest::LinkCalls;

namespace {

// One row of expectations for Continue(). The gold fields are gains since just before the click,
// not balances, and `later` holds only the calls added after atOnce.
struct ContinueCase {
    const char* name;
    GameType type;
    BlockMode variant;
    std::vector<std::string> atOnce; // mode calls made by the button
    std::vector<std::string> later;  // and after the coins have flown
    int goldAtOnce;
    int goldLater;
};

class WinPanelTest : public shelltest::ShellUiTest {
protected:
    WinPanel& Panel() { return *Ui().WinPanel; }
    // A win in `type` with the rating prompt already shown for it.
    void Win(GameType type, int gold, BlockMode variant = BlockMode::ColorRun) {
        // Without this flag the rating prompt would open in place of the win panel, and the clicks
        // that follow would find no button.
        engine::Prefs::SetInt("rate_" + std::string(EnumName(type)), 1);
        gm->SetBlockMode(variant);
        Play(type);
        Panel().SetInfo(type, gold);
        h.StepSeconds(0.5);
        FlyInsLand(); // the win's own 15 cups
        // Forgets the calls made so far, so the list holds only what the continue button causes.
        LinkCalls().clear();
    }
    // A win of 100 (Skarrow 1000) continued by the no-thanks button or by the double's reward.
    void Continue(const ContinueCase& c, bool doubled) {
        SCOPED_TRACE(c.name);
        Win(c.type, c.type == GameType::Skarrow ? 1000 : 100, c.variant);
        // Gold and interstitials add up from row to row in the same world, so both are measured as
        // differences from here.
        const int gold = Gold();
        const int inters = Requests("Show", AdsType::Interstitial, "win");
        if (doubled) NextReward(true);
        ASSERT_TRUE(ui.Click(doubled ? "UI/Canvas/WinPanel/card/XRewardButton"
                                     : "UI/Canvas/WinPanel/card/NoThankButton"));
        // Three frames are enough for the button's direct effects but far too short for the coins
        // to arrive, so gold paid through a fly-in still counts as 0 here.
        h.Step(3);
        EXPECT_EQ(LinkCalls(), c.atOnce);
        EXPECT_EQ(Gold() - gold, c.goldAtOnce);
        // Declining costs one interstitial; a player who has just watched the rewarded ad gets
        // none.
        EXPECT_EQ(Requests("Show", AdsType::Interstitial, "win"), inters + (doubled ? 0 : 1));
        FlyInsLand();
        // The list is not cleared between the two looks, so the second must equal both parts
        // joined. For hide and seek that is nothing at first, then the scene reload.
        std::vector<std::string> all = c.atOnce;
        all.insert(all.end(), c.later.begin(), c.later.end());
        EXPECT_EQ(LinkCalls(), all);
        EXPECT_EQ(Gold() - gold, c.goldLater);
        // The panel's own amount is overwritten by the double: 100 becomes 200, and Skarrow's 1000
        // becomes 2000.
        if (doubled) {
            EXPECT_EQ(Panel().AmountGold, c.type == GameType::Skarrow ? 2000 : 200) << "stays doubled";
        }
        EXPECT_FALSE(Shown(&Panel()));
    }
};

TEST_F(WinPanelTest, WithNoModeRunningItStaysHiddenAndTracksNothing) {
    Panel().SetInfo(GameType::ToiletWar, 200);
    h.StepSeconds(0.5);
    // The type is stored even though the panel refuses to open.
    EXPECT_EQ(Panel().gameType, GameType::ToiletWar);
    EXPECT_FALSE(Shown(&Panel()));
    EXPECT_TRUE(Tracked("finish_level").empty());
    EXPECT_EQ(Requests("Show", AdsType::MREC, "win"), 0);
}

TEST_F(WinPanelTest, AWinShowsTheGoldTracksOnceAndGivesFifteenCupsAfterTheirFlyIn) {
    gm->PlayerProfile->ToiletWarProfile.currentLevel = 4;
    engine::Prefs::SetInt("rate_ToiletWar", 1);
    Play(GameType::ToiletWar);
    const int cups = Cups();
    Panel().SetInfo(GameType::ToiletWar, 200);
    // The second label shows what the double would pay, 2 x 200 = 400.
    EXPECT_EQ(ui.Text("UI/Canvas/WinPanel/card/txtWinGold"), "+200");
    EXPECT_EQ(ui.Text("UI/Canvas/WinPanel/card/XRewardButton/txtX2Reward"), "+400");
    EXPECT_EQ(Requests("Show", AdsType::MREC, "win"), 1);
    EXPECT_EQ(Tracked("finish_level"), (std::vector<std::string>{"finish_level(level=4,game=ToiletWar)"}));
    h.StepSeconds(0.5);
    EXPECT_TRUE(ui.IsVisible("UI/Canvas/WinPanel/card/NoThankButton"));
    // Half a second in, the panel is up but the cups are still flying, so the balance has not
    // moved.
    EXPECT_EQ(Cups(), cups);
    FlyInsLand();
    EXPECT_EQ(Cups(), cups + WinPanel::kWinCups);
}

// A win of 100 (Skarrow 1000) by the no-thanks button: the single gold after the fly-in.
TEST_F(WinPanelTest, NoThanksPaysTheSingleGoldAndContinuesEachMode) {
    // Rows with no calls and 0 gold are modes or variants this button has no continuation for: the
    // panel closes and pays nothing. Hide and seek alone waits for its coins before the scene is
    // reloaded.
    const ContinueCase cases[] = {
        {"Skarrow",
         GameType::Skarrow,
         BlockMode::ColorRun,
         {"Skarrow.SetStage(0)", "Skarrow.SetPositionPlayer"},
         {},
         0,
         1000},
        {"lava",
         GameType::LavaMode,
         BlockMode::ColorRun,
         {"Lava.DestroyAllEnemy", "Lava.LMMapRandomSetInfo"},
         {},
         0,
         100},
        // The next level's controller prepares the shared player as the scene loads.
        {"toilet war",
         GameType::ToiletWar,
         BlockMode::ColorRun,
         {"ToiletWar.GetSceneByLevel", "RezuvHaven.PlayerWingSetInfo"},
         {},
         0,
         100},
        {"colour drop",
         GameType::ColorRun,
         BlockMode::ColorDrop,
         {"ColorRun.PassLevel(ColorDrop)", "ColorRun.RandomMapColorPanelSetInfo(none)"},
         {},
         0,
         100},
        {"colour run",
         GameType::ColorRun,
         BlockMode::ColorRun,
         {"ColorRun.PassLevel(ColorRun)", "ColorRun.RandomMapColorPanelSetInfo(none)"},
         {},
         0,
         100},
        {"colour run without a variant", GameType::ColorRun, BlockMode::none, {}, {}, 0, 0},
        {"hide and seek",
         GameType::HideAndSeek,
         BlockMode::ColorRun,
         {},
         {"HideAndSeek.ReloadScene"},
         0,
         100},
        {"prison course", GameType::WuzzleRezuv, BlockMode::ColorRun, {}, {}, 0, 0},
    };
    for (const ContinueCase& c : cases)
        Continue(c, false);
}

// The rewarded double pays twice the win; Skarrow's at once, without moving the player.
TEST_F(WinPanelTest, TheDoubleRewardPaysTwiceTheGoldAndContinuesEachMode) {
    // The rows that pay 0 still see the panel's amount doubled to 200; it just never reaches the
    // profile.
    const ContinueCase cases[] = {
        {"Skarrow", GameType::Skarrow, BlockMode::ColorRun, {}, {}, 2000, 2000},
        {"lava",
         GameType::LavaMode,
         BlockMode::ColorRun,
         {"Lava.DestroyAllEnemy", "Lava.LMMapRandomSetInfo"},
         {},
         0,
         200},
        {"toilet war",
         GameType::ToiletWar,
         BlockMode::ColorRun,
         {"ToiletWar.GetSceneByLevel", "RezuvHaven.PlayerWingSetInfo"},
         {},
         0,
         200},
        {"colour drop",
         GameType::ColorRun,
         BlockMode::ColorDrop,
         {"ColorRun.PassLevel(ColorDrop)", "ColorRun.RandomMapColorPanelSetInfo(none)"},
         {},
         0,
         200},
        {"colour run without a variant", GameType::ColorRun, BlockMode::none, {}, {}, 0, 0},
        {"hide and seek",
         GameType::HideAndSeek,
         BlockMode::ColorRun,
         {},
         {"HideAndSeek.ReloadScene"},
         0,
         200},
        {"bike course", GameType::BikeMaster, BlockMode::ColorRun, {}, {}, 0, 0},
    };
    for (const ContinueCase& c : cases)
        Continue(c, true);
}

TEST_F(WinPanelTest, ADoubleAdWithoutItsRewardLeavesThePanelOpen) {
    // Lava makes mode calls when it continues, so an empty list here shows that it did not
    // continue.
    Win(GameType::LavaMode, 100);
    const int gold = Gold();
    NextReward(false);
    ASSERT_TRUE(ui.Click("UI/Canvas/WinPanel/card/XRewardButton"));
    FlyInsLand();
    EXPECT_TRUE(Shown(&Panel()));
    EXPECT_EQ(Gold(), gold);
    EXPECT_TRUE(LinkCalls().empty());
    EXPECT_TRUE(ui.IsVisible("UI/Canvas/WinPanel/card/NoThankButton"));
}

// The first win of a mode asks for a rating first; the panel and its cups wait for the prompt to close.
TEST_F(WinPanelTest, TheRatingPromptGoesFirstAndTheCupsWaitForItsClose) {
    // Unlike the other tests that open the panel, this one leaves the rating flag unset.
    Play(GameType::LavaMode);
    const int cups = Cups();
    Panel().SetInfo(GameType::LavaMode, 100);
    // The flag is stored when the prompt comes up, not when it is answered.
    EXPECT_EQ(engine::Prefs::GetInt("rate_LavaMode"), 1);
    // The win's MREC is requested once and also hidden once, so it does not stay up with the
    // prompt.
    EXPECT_EQ(Requests("Show", AdsType::MREC, "win"), 1);
    EXPECT_EQ(Requests("Hide", AdsType::MREC, ""), 1);
    EXPECT_EQ(Tracked("finish_level").size(), 1u);
    h.StepSeconds(0.5);
    EXPECT_TRUE(Shown(Ui().RatingPanel.get()));
    EXPECT_FALSE(Shown(&Panel()));
    // Long enough for a whole fly-in; unchanged cups mean that it has not even begun.
    FlyInsLand();
    EXPECT_EQ(Cups(), cups);
    ASSERT_TRUE(ui.Click("UI/Canvas/RatingPanel/card/btClose"));
    h.StepSeconds(0.5);
    EXPECT_TRUE(Shown(&Panel()));
    EXPECT_FALSE(Shown(Ui().RatingPanel.get()));
    FlyInsLand();
    EXPECT_EQ(Cups(), cups + WinPanel::kWinCups);
    // Still one event: showing the panel after the prompt does not track the win again.
    EXPECT_EQ(Tracked("finish_level").size(), 1u);
}

TEST_F(WinPanelTest, HomeForfeitsTheRoundsGold) {
    Win(GameType::ToiletWar, 200);
    const int gold = Gold();
    ASSERT_TRUE(ui.Click("UI/Canvas/WinPanel/card/OnHome"));
    // Waits out a full fly-in, so gold paid late would be noticed too.
    FlyInsLand();
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Requests("Show", AdsType::Interstitial, "GoHome"), 1);
}

} // namespace
