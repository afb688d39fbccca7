// The HUD's introduction and counts, and the level roulette's turns, pick and timing.
#include "ColorRunFixture.h"

#include "modes/ColorBlockRun/ui/MapColorRandomItem.h"

#include "shell/game_event/BlockDropEvent.h"
#include "shell/game_event/ColorBlockCoolDownUpdateEvent.h"
#include "shell/game_event/ColorBlockRunReadyEvent.h"
#include "shell/manager/ModeLinks.h"
#include "shell/player/PlayerMove.h"
#include "shell/ui/HomePanel.h"
#include "shell/ui/SettingPanel.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {

using namespace colorruntest;
using ColorBlockRun::LevelRow;

// Plays the HUD's introduction and count without a map scene, then follows the roulette from its
// opening to a loaded level or back to the home screen. A HUD test starts a game through `SetInfo`
// and steps the clock, with recorders catching the ready event, the ticks and the drop in that
// order. A roulette test opens the panel through `ModeLinks` and compares the item it stops on
// with the row cached in the game manager, which the map controller then plays.
class HudTest : public ColorRunWorld {
protected:
    // A track row of `seconds` per turn handed to the HUD alone.
    void Start(int seconds) {
        auto row = TrackRow({{1}});
        row->TimeTurn = seconds;
        Hud()->SetInfo(shell::BlockMode::ColorRun, LevelRow(ColorBlockRun::RunRow(row)), "1/2");
    }
    bool Joystick() const { return Player()->playerMove->useJoystick; }
};

TEST_F(HudTest, TheIntroductionShowsReadyThenGoThenCountsDownToTheDrop) {
    shelltest::Recorder<shell::ColorBlockCoolDownUpdateEvent> ticks;
    shelltest::Recorder<shell::ColorBlockRunReadyEvent> ready;
    shelltest::Recorder<shell::BlockDropEvent> drops;
    Start(3);
    const double t0 = engine::Time::timeAsDouble();
    const auto at = [&] { return engine::Time::timeAsDouble() - t0; };
    // The samples sit on both sides of each change: the joystick locks and Ready shows between 0.9
    // and 1.1 s, and Go takes over between 3.1 and 3.3 s.
    h.StepSeconds(0.9);
    EXPECT_TRUE(Joystick());
    EXPECT_FALSE(Hud()->readyGo->activeSelf());
    h.StepSeconds(0.2); // 1.1 s
    EXPECT_FALSE(Joystick());
    EXPECT_TRUE(Hud()->readyGo->activeSelf());
    h.StepSeconds(2.0); // 3.1 s
    EXPECT_TRUE(Hud()->readyGo->activeSelf());
    h.StepSeconds(0.2); // 3.3 s
    EXPECT_FALSE(Hud()->readyGo->activeSelf());
    EXPECT_TRUE(Hud()->goGo->activeSelf());
    ASSERT_TRUE(StepSecondsUntil([&] { return !ready.seen.empty(); }, 3));
    EXPECT_NEAR(at(), 5.2, 0.1); // each wait resumes on a frame boundary
    EXPECT_FALSE(Hud()->goGo->activeSelf());
    EXPECT_TRUE(Joystick());
    ASSERT_TRUE(StepSecondsUntil([&] { return !drops.seen.empty(); }, 5));
    // The introduction's 5.2 s plus the three seconds of the count.
    EXPECT_NEAR(at(), 8.2, 0.15);
    // The ticks run 3, 2, 1. There is none for zero, where the drop comes instead.
    ASSERT_EQ(ticks.seen.size(), 3u);
    EXPECT_EQ(ticks.seen[0].Time, 3);
    EXPECT_EQ(ticks.seen[2].Time, 1);
}

TEST_F(HudTest, APauseMidCountStopsTheDropButOneInTheLastSecondDoesNot) {
    // In a count of three, 1.5 s falls after the tick for 2 and 2.5 s after the tick for 1. From
    // that last tick on, the drop comes in spite of the pause.
    for (const double pauseAt : {1.5, 2.5}) {
        // New recorders for each pass, so the drop of one pass is not counted in the other.
        shelltest::Recorder<shell::ColorBlockRunReadyEvent> ready;
        shelltest::Recorder<shell::BlockDropEvent> drops;
        Start(3);
        ASSERT_TRUE(StepSecondsUntil([&] { return !ready.seen.empty(); }, 6));
        h.StepSeconds(pauseAt);
        Hud()->PauseCountdown();
        h.StepSeconds(3);
        EXPECT_EQ(drops.seen.size(), pauseAt > 2 ? 1u : 0u) << "paused " << pauseAt << " s in";
    }
}

TEST_F(HudTest, AnEarlierGamesCountEndsWithItsGame) {
    shelltest::Recorder<shell::BlockDropEvent> drops;
    shelltest::Recorder<shell::ColorBlockRunReadyEvent> ready;
    // Home in the middle of a count: the hidden HUD keeps no count going.
    Start(3);
    ASSERT_TRUE(StepSecondsUntil([&] { return !ready.seen.empty(); }, 6));
    shell::ModeLinks::ColorRun().HideColorBlockRunPanel();
    // Longer than the whole count of three, so a count still running would have dropped by now.
    h.StepSeconds(4);
    EXPECT_TRUE(drops.seen.empty());
    // A new game during the previous introduction runs one introduction and one count.
    Start(3);
    h.StepSeconds(2);
    Start(3);
    // Enough for the 8.2 s of a full introduction and count. The replaced introduction would have
    // finished within it too, had it still been running.
    h.StepSeconds(9);
    // One from the game sent home and one from the last game; the interrupted introduction would
    // have made it three.
    EXPECT_EQ(ready.seen.size(), 2u);
    EXPECT_EQ(drops.seen.size(), 1u);
}

class RouletteTest : public ColorRunWorld {};

TEST_F(RouletteTest, OpeningsTakeTurnsAndLoadItemSevensRowAfterFourPointSevenSeconds) {
    int loads = 0;
    const int cb =
        engine::SceneManager::AddSceneLoaded([&](engine::Scene, engine::LoadSceneMode) { ++loads; });
    // The turn is remembered in a static, which the fixture clears after each test; without that,
    // an earlier test would decide which variant comes first.
    const shell::BlockMode expected[] = {shell::BlockMode::ColorRun, shell::BlockMode::ColorDrop,
                                         shell::BlockMode::ColorRun};
    for (int opening = 0; opening < 3; ++opening) {
        ColorBlockRun::RandomMapColorPanel* roulette = Roulette();
        // `none` names no variant, which leaves the choice to the panel's turn.
        shell::ModeLinks::ColorRun().RandomMapColorPanelSetInfo(shell::BlockMode::none);
        const double t0 = engine::Time::timeAsDouble();
        // The counter runs on through all the openings, so each waits for a rise above its own
        // start.
        const int before = loads;
        ASSERT_TRUE(StepSecondsUntil([&] { return loads > before; }, 8));
        EXPECT_NEAR(engine::Time::timeAsDouble() - t0, 4.7, 0.1);
        const ColorBlockRun::MapColorRandomItem* item = roulette->mapItems[7].get();
        EXPECT_EQ(item->blockModel, expected[opening]);
        if (expected[opening] == shell::BlockMode::ColorRun) {
            // Both sides are pointers, so this asks for the very row that was drawn, not one with
            // equal contents.
            EXPECT_EQ(item->colorBlockRunLevel, gm->cachedRandomLevel);
            ASSERT_TRUE(StepSecondsUntil(
                [&] { return static_cast<bool>(ColorBlockRunMapControllerRefactor::Instance()); }, 2));
            h.Step(1);
            EXPECT_EQ(ColorBlockRunMapControllerRefactor::Instance()->levelData, gm->cachedRandomLevel);
        } else {
            EXPECT_EQ(item->colorDropLevel, gm->cacheColorDrop);
            ASSERT_TRUE(
                StepSecondsUntil([&] { return static_cast<bool>(MapColorController::Instance()); }, 2));
        }
        EXPECT_EQ(controller->GameType, shell::GameType::ColorRun);
        // The second game is left by the way home.
        h.Step(5);
        Ui().SettingPanel->OnHome();
        h.StepSeconds(1);
    }
    // The callback holds a reference to the local `loads` and must not outlive this test.
    engine::SceneManager::RemoveCallback(cb);
}

TEST_F(RouletteTest, WithoutALevelTableTheRouletteGoesBackToTheHomeScreen) {
    // One pass takes the arena's table away altogether; the other leaves a track table without
    // rows.
    for (const bool empty : {false, true}) {
        ColorBlockRun::Tables tables = ColorBlockRun::GetTables();
        if (empty)
            tables.run = std::make_shared<ColorBlockRun::ColorBlockRunData>();
        else
            tables.drop.reset();
        ColorBlockRun::SetTables(tables);
        // Hidden first, so that finding it visible at the end shows the roulette brought it back.
        Ui().HomePanel->Hide();
        h.StepSeconds(0.5);
        h.ClearLogs();
        shell::ModeLinks::ColorRun().RandomMapColorPanelSetInfo(shell::BlockMode::none);
        // Past the 4.7 s at which a working roulette loads its level, so the absence of both
        // scenes means something.
        h.StepSeconds(6);
        EXPECT_TRUE(h.Logged("[RandomMapColorPanel]", engine::LogLevel::Error));
        EXPECT_FALSE(Roulette()->IsVisible());
        EXPECT_TRUE(Ui().HomePanel->IsVisible());
        EXPECT_FALSE(Loaded(shell::BuildConstants::Scenes::Color_Run));
        EXPECT_FALSE(Loaded(shell::BuildConstants::Scenes::Color_Drop));
        // Puts the tables back, so the next pass has just its own one missing.
        ColorBlockRun::ResetTables();
    }
}

TEST_F(RouletteTest, AStripNoWiderThanItsViewCentresNothing) {
    ColorBlockRun::RandomMapColorPanel* roulette = Roulette();
    const float view = roulette->scrollRect->viewport->rect().width;
    roulette->contentContainer->SetSizeDelta({view, roulette->contentContainer->sizeDelta().y});
    // With content and view equally wide there is no distance to scroll, and dividing by it would
    // give no usable position.
    EXPECT_EQ(roulette->CalculateNormalizedPosition(7), 0.f);
    // Ten items of 200 in a 1,000 view: item 7's centre at 1,500 scrolls 1,000 of 1,000.
    roulette->contentContainer->SetSizeDelta({2000, roulette->contentContainer->sizeDelta().y});
    EXPECT_NEAR(roulette->CalculateNormalizedPosition(7), 1.f, 1e-5f);
    // Item 5's centre is at 1,100; less half the view that is 600 of the 1,000 that can be
    // scrolled.
    EXPECT_NEAR(roulette->CalculateNormalizedPosition(5), 0.6f, 1e-5f);
}

TEST_F(RouletteTest, AControllerWithoutItsRowTakesTheWayHome) {
    Ui().HomePanel->Hide();
    h.StepSeconds(0.5);
    h.ClearLogs();
    LoadTrack(nullptr);
    h.StepSeconds(1);
    EXPECT_TRUE(h.Logged("no track level was drawn", engine::LogLevel::Error));
    EXPECT_TRUE(Ui().HomePanel->IsVisible());
    EXPECT_FALSE(Loaded(shell::BuildConstants::Scenes::Color_Run));
}

} // namespace
