// The round: countdown texts, the lava's timeline, the outcome by health, the settings pause.
#include "LavaFixture.h"

#include "shell/ui/SettingPanel.h"

#include <gtest/gtest.h>

namespace lavatest {
namespace {

// Shared helpers for whole rounds: one samples the countdown frame by frame, the other takes the
// player out of danger so that a round can last until its timer.
class Round : public LavaFixture {
protected:
    // Every text the countdown showed, once each in order, until `until` holds.
    std::vector<std::string> RecordCounts(const std::function<bool()>& until, int maxFrames = 3000) {
        std::vector<std::string> seen;
        for (int i = 0; i < maxFrames && !until(); ++i) {
            const std::string t = CountText();
            // Only the text recorded last is compared, which folds the many frames of one second
            // into a single entry. Empty samples between two countdowns are dropped. The frame
            // limit, 50 s at 60 frames a second, ends the loop if the condition never comes true.
            if (!t.empty() && (seen.empty() || seen.back() != t)) seen.push_back(t);
            h.Step();
        }
        return seen;
    }
    // Stands the player on the stair's safe block, out of the lava's reach.
    void SaveThePlayer() {
        // The extra 0.05 m starts the player just above the block's top instead of touching or
        // inside it.
        PlaceThePlayer(TopOf(*LavaMapData::Find("LM_Map_1"), "SafeBlockA") + engine::Vector3(0, 0.05f, 0));
    }
};

// Map 1 is authored with 3, 5 and 10 s.
TEST_F(Round, TheCountdownsReadInOrderAndTheTimerWinsThreeSecondsAfterTheRise) {
    OpenMap(1);
    // Set once the map is open, since the controller comes with it, and before the opening
    // countdown ends. The expected texts below are built from these two values.
    Controller()->_timeLavaWaitForRise = 5;
    Controller()->_timeLavaRise = 10;
    const double start = engine::Time::unscaledTimeAsDouble();
    // Recording is split in two because the player has to be moved to safety between the halves.
    // Left on the floor, the player would burn and the round would end before the timer.
    std::vector<std::string> seen = RecordCounts([&] { return !ThePlayer()->isCannotMove; });
    SaveThePlayer();
    const std::vector<std::string> more = RecordCounts([&] { return Controller()->IsEnded(); });
    seen.insert(seen.end(), more.begin(), more.end());
    const double ended = engine::Time::unscaledTimeAsDouble() - start;

    std::vector<std::string> expected = {"Game will start in 3 seconds", "Game will start in 2 seconds",
                                         "Game will start in 1 seconds"};
    for (int i = 5; i >= 1; --i)
        expected.push_back("The floor will become lava in " + std::to_string(i) + " seconds");
    // The last countdown covers the rise and the grace time together, 10 + 3, so it starts at 13.
    for (int i = 13; i >= 1; --i)
        expected.push_back("The floor is lava for " + std::to_string(i) + " more seconds");
    EXPECT_EQ(seen, expected);
    // 3 + 5 + 10 + 3 s, within a frame or two of the fixed step.
    EXPECT_NEAR(ended, 21, 0.1);
    EXPECT_GT(Hp(), 0);
    EXPECT_FALSE(Ui().WinPanel->IsVisible());
    h.StepSeconds(3.2);
    EXPECT_TRUE(Ui().WinPanel->IsVisible() || Ui().RatingPanel->IsVisible());
    EXPECT_EQ(ui.Text("UI/Canvas/WinPanel/card/txtWinGold"), "+100");
    EXPECT_FALSE(Hud()->IsVisible());
}

TEST_F(Round, LavaThatNeverRisesNeverEndsTheRoundByTimer) {
    OpenMap(1);
    TheLava()->_isRise = false;
    ASSERT_TRUE(StepToStart());
    const float y = TheLava()->transform()->position().y;
    // On map 1 the timer would end the round 5 + 10 + 3 = 18 s after the start, so 25 s is well
    // past it.
    h.StepSeconds(25);
    EXPECT_FALSE(Controller()->IsEnded());
    EXPECT_FLOAT_EQ(TheLava()->transform()->position().y, y);
    EXPECT_FLOAT_EQ(Hp(), ThePlayer()->playerConfig.maxHp);
}

// One row of the outcome table. The rows pair both arguments with health left and with none, so an
// outcome that followed the argument would fail two of them.
struct OutcomeCase {
    const char* name;
    bool argument; // what EndGame is told
    float hp;      // the player's health when it is told
    bool wins;
};

class Outcome : public Round, public ::testing::WithParamInterface<OutcomeCase> {};

// The outcome follows the health, not the argument; a second call changes nothing.
TEST_P(Outcome, FollowsHealthAndOpensItsPanelThreeSecondsLater) {
    const OutcomeCase c = GetParam();
    OpenMap(1);
    ASSERT_TRUE(StepToStart());
    ThePlayer()->playerConfig.hp = c.hp;
    Controller()->EndGame(c.argument);
    // The second call passes the opposite argument in the same frame. If it were acted on, the
    // event counts at the end would show a second result or the wrong one.
    Controller()->EndGame(!c.argument);
    EXPECT_TRUE(ThePlayer()->isCannotMove);
    EXPECT_EQ(ThePlayer()->isDie, !c.wins);
    // 2.8 s and then 0.5 s more bracket the three-second delay: no panel at 2.8, the right one
    // after 3.3.
    h.StepSeconds(2.8);
    EXPECT_FALSE(Ui().WinPanel->IsVisible());
    EXPECT_FALSE(Ui().LosePanel->IsVisible());
    h.StepSeconds(0.5);
    // This wait is made for wins too, so the check that no lose panel appears also covers the time
    // at which a late one would open.
    h.StepSeconds(shell::LosePanel::kAdDelay); // the loss is tracked with the interstitial
    EXPECT_EQ(Ui().WinPanel->IsVisible() || Ui().RatingPanel->IsVisible(), c.wins);
    EXPECT_EQ(Ui().LosePanel->IsVisible(), !c.wins);
    EXPECT_EQ(Tracked("finish_level").size(), c.wins ? 1u : 0u);
    EXPECT_EQ(Tracked("lose_level").size(), c.wins ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, Outcome,
                         ::testing::Values(OutcomeCase{"HealthLeftWins", true, 40, true},
                                           OutcomeCase{"HealthLeftWinsWhateverTheCall", false, 40, true},
                                           OutcomeCase{"NoHealthLosesWhateverTheCall", true, 0, false},
                                           OutcomeCase{"NoHealthLoses", false, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Round, ThePlayerLeftOnTheFloorBurnsAndTheLavaStopsWhereItWas) {
    OpenMap(1);
    ASSERT_TRUE(StepToStart());
    ASSERT_TRUE(h.StepUntil([&] { return Controller()->IsEnded(); }, 60 * 20));
    EXPECT_FLOAT_EQ(Hp(), 0);
    EXPECT_TRUE(ThePlayer()->isDie);
    const float y = TheLava()->transform()->position().y;
    // Ending at least 0.01 m below the target shows that the rise was cut short, which gives the
    // later check of an unchanged height its meaning: the lava still had some way to go.
    EXPECT_LT(y, TheLava()->_target->position().y - 0.01f) << "the loss comes during the rise";
    h.StepSeconds(3.2 + shell::LosePanel::kAdDelay);
    EXPECT_FLOAT_EQ(TheLava()->transform()->position().y, y);
    EXPECT_TRUE(Ui().LosePanel->IsVisible());
    EXPECT_EQ(Tracked("lose_level").size(), 1u);
}

// The settings button freezes the lava, the drain and the count; the racers keep running.
TEST_F(Round, TheSettingsPauseHoldsTheRiseTheDrainAndTheCountButNotTheBots) {
    OpenMap(1);
    ASSERT_TRUE(StepToStart());
    // The pause is pressed only when the lava is rising and health is already falling. Otherwise a
    // value that had not begun to change would pass as frozen.
    ASSERT_TRUE(h.StepUntil([&] { return TheLava()->IsRising() && Hp() < ThePlayer()->playerConfig.maxHp; },
                            60 * 10));
    ASSERT_TRUE(ui.Click("UI/Canvas/LmInGamePanel/OnSetting"));
    // Two frames go by before the values are noted, so that the click has taken effect by then.
    h.Step(2);
    ASSERT_TRUE(Ui().SettingPanel->IsVisible());
    const float y = TheLava()->transform()->position().y, hp = Hp();
    const std::string count = CountText();
    std::vector<engine::Vector3> bots;
    for (LMEnemy* e : LiveBots())
        bots.push_back(e->transform()->position());
    h.StepSeconds(2);
    EXPECT_FLOAT_EQ(TheLava()->transform()->position().y, y);
    EXPECT_FLOAT_EQ(Hp(), hp);
    EXPECT_EQ(CountText(), count);
    bool moved = false;
    const std::vector<LMEnemy*> live = LiveBots();
    // Racers may die during the two seconds, so the loop is bounded by the shorter list. One racer
    // moving over half a metre is enough, since those at their last waypoint stand still.
    for (std::size_t i = 0; i < live.size() && i < bots.size(); ++i)
        moved |= engine::Distance(live[i]->transform()->position(), bots[i]) > 0.5f;
    EXPECT_TRUE(moved) << "the racers are not paused";

    Ui().SettingPanel->Close();
    // More than one second, so the countdown must have reached another text by the check.
    h.StepSeconds(1.5);
    EXPECT_GT(TheLava()->transform()->position().y, y);
    EXPECT_LT(Hp(), hp);
    EXPECT_NE(CountText(), count);
}

} // namespace
} // namespace lavatest
