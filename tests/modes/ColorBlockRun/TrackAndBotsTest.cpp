// The track's end (a finish after the last drop, a second finish) and the bots' choices, jumps and ends;
// a colour-run fall never opens the prison's popup.
#include "ColorRunFixture.h"

#include "modes/ColorBlockRun/bots/BotColorBlock.h"
#include "modes/ColorBlockRun/bots/BotColorBlockAction.h"

#include "shell/game_event/BlockDropEvent.h"
#include "shell/game_event/ColorBlockRunReadyEvent.h"
#include "shell/game_event/GameWinEvent.h"
#include "shell/game_event/PlayerDieEvent.h"
#include "shell/manager/ModeLinks.h"
#include "shell/player/PlayerHealth.h"
#include "shell/ui/LosePanel.h"
#include "shell/ui/WinPanel.h"

#include "framework/core/EventManager.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace {

using namespace colorruntest;
using ColorBlockRun::BotColorBlock;

// Plays the colour-block run in stepped game time and checks how a track ends and how the arena's
// bots behave. The track tests load a single-row track, step past the drop or a fall, and read the
// outcome from the profile, the panels and the player's flags. The bot tests build a small arena,
// wait for the bots to appear, then call bot methods or raise shared events and read the bots'
// fields. Events act on the state left by the lines before them, so the order of raises and steps
// within a test matters.
class TrackTest : public ColorRunWorld {};

TEST_F(TrackTest, ReachingTheFinishWithinTwoSecondsOfTheLastDropWinsOnce) {
    // Declared before the track loads, so that no drop can come before the recorder; an empty
    // `seen` means the last block drop is still ahead.
    shelltest::Recorder<shell::BlockDropEvent> drops;
    auto row = TrackRow({{1, 1}});
    // With a single turn the first drop is also the last, so the two-second window for finishing
    // starts at the first event recorded.
    row->TurnNumber = 1;
    row->TimeTurn = 1;
    ColorBlockRunMapControllerRefactor* track = LoadTrack(row);
    ASSERT_NE(track, nullptr);
    ASSERT_TRUE(StepSecondsUntil([&] { return !drops.seen.empty(); }, 10));
    h.StepSeconds(1);
    Player()->transform()->SetPosition(track->groundEnd->position() + engine::Vector3(0, 0.1f, 2));
    h.StepSeconds(0.2);
    EXPECT_EQ(gm->PlayerProfile->ColorRunProfiler.Level, 1);
    // A second finish pays nothing more.
    shell::GameWinEvent again;
    framework::EventManager::Instance().Raise(again);
    // The clock is now 1 + 0.2 + 3 = 4.2 s past the drop, beyond the two-second mark, so the
    // checks below also show that the win cancelled the loss.
    h.StepSeconds(3);
    EXPECT_EQ(gm->PlayerProfile->ColorRunProfiler.Level, 1);
    EXPECT_EQ(Ui().WinPanel->gameType, shell::GameType::ColorRun);
    EXPECT_EQ(Ui().WinPanel->AmountGold, 100);
    EXPECT_FALSE(Ui().LosePanel->IsVisible());
}

TEST_F(TrackTest, RunningOutOfTurnsOpensTheLosePanelTwoSecondsAfterTheLastDrop) {
    shelltest::Recorder<shell::BlockDropEvent> drops;
    auto row = TrackRow({{1, 1}});
    row->TurnNumber = 1;
    row->TimeTurn = 1;
    ASSERT_NE(LoadTrack(row), nullptr);
    ASSERT_TRUE(StepSecondsUntil([&] { return !drops.seen.empty(); }, 10));
    // The two steps bracket the two-second mark: the panel is still closed at 1.9 s and open by
    // 2.4 s.
    h.StepSeconds(1.9);
    EXPECT_FALSE(Ui().LosePanel->IsVisible());
    h.StepSeconds(0.5);
    EXPECT_TRUE(Ui().LosePanel->IsVisible());
    EXPECT_TRUE(Player()->isCannotMove);
    EXPECT_EQ(gm->PlayerProfile->ColorRunProfiler.Level, 0);
}

// The prison's fall popup, as the prison course would answer at its checkpoint 18.
struct PrisonAtEighteen : shell::PrisonLink {
    int asked = 0;
    bool DieLose() override {
        ++asked;
        return true;
    }
};

TEST_F(TrackTest, AFallHereOpensTheSharedLosePanelAndNeverThePrisonPopup) {
    auto prison = std::make_unique<PrisonAtEighteen>();
    // The raw pointer is taken before the move, since `prison` is null afterwards and the count
    // could no longer be read through it.
    PrisonAtEighteen* seen = prison.get();
    shell::ModeLinks::Register(std::move(prison));
    ColorBlockRunMapControllerRefactor* track = LoadTrack(TrackRow({{1, 1}}));
    ASSERT_NE(track, nullptr);
    h.StepSeconds(1);
    HoldPlayer(false);
    Player()->transform()->SetPosition(track->groundStart->position() + engine::Vector3(14, 0, -3));
    // The result of the wait is ignored because the assert below reads the same flag and fails if
    // three seconds pass without a death.
    StepSecondsUntil([&] { return Player()->isDie; }, 3);
    ASSERT_TRUE(Player()->isDie);
    h.StepSeconds(3.2);
    EXPECT_EQ(seen->asked, 0);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_TRUE(Ui().LosePanel->IsVisible());
    EXPECT_FALSE(Hud()->IsVisible());
}

class BotTest : public ColorRunWorld {
protected:
    // A column of five blocks, two of them picked safe, and `bots` bots of which `smart` can win.
    MapColorController* Arena(int bots, int smart) {
        auto row = ArenaRow(1);
        row->columList = Grid({{0, 0, 0, 0, 0}});
        row->TotalBlockFix = 2;
        row->TotalBot = bots;
        row->TotalBotWin = smart;
        // Returned unchecked, so each test asserts that the arena is not null before using it.
        MapColorController* arena = LoadArena(row);
        h.StepSeconds(1.5); // every bot has appeared
        return arena;
    }
};

TEST_F(BotTest, BotsAbleToWinHeadForSafeBlocksAndTheOthersForAny) {
    MapColorController* arena = Arena(2, 1);
    ASSERT_NE(arena, nullptr);
    ASSERT_EQ(arena->bots.size(), 2u);
    BotColorBlock* smart = arena->bots[0].get();
    BotColorBlock* other = arena->bots[1].get();
    ASSERT_TRUE(smart->CanWin);
    ASSERT_FALSE(other->CanWin);
    // Set by hand on both bots, so that asking for a target sixty times changes the choice only
    // and starts no walk.
    smart->canMove = other->canMove = false; // choose without walking
    int otherOnFalling = 0;
    // The other bot's choice varies, so one call proves nothing. Three of the five blocks fall;
    // with even odds, missing them sixty times running would have a chance of 0.4 to the 60th
    // power.
    for (int i = 0; i < 60; ++i) {
        const Block* a = smart->FindNearestTarget();
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->IsDrop);
        // The target is a point around the block's centre, 1 to 2 units away; the small margins
        // absorb float rounding.
        const float around = engine::Distance(smart->targetPosition, a->GetCenter());
        EXPECT_GE(around, 1 - 1e-4f);
        EXPECT_LE(around, 2 + 1e-4f);
        otherOnFalling += other->FindNearestTarget()->IsDrop;
    }
    EXPECT_GT(otherOnFalling, 0);
}

TEST_F(BotTest, AJumpLeavesAtTheSpeedOfAThreeUnitRise) {
    MapColorController* arena = Arena(1, 0);
    ASSERT_NE(arena, nullptr);
    BotColorBlock* bot = arena->bots[0].get();
    h.StepSeconds(1);
    // Called directly so that the grounded flag is fresh when the jump starts.
    bot->CheckGrounded();
    ASSERT_TRUE(bot->isGrounded);
    bot->Jump();
    // Rising h against gravity g takes a launch speed of sqrt(2 * h * g). With h = 3 and a g of
    // 9.81 that is about 7.67; fabs is there because gravity points down.
    EXPECT_NEAR(bot->rigid->velocity().y, std::sqrt(2 * 3 * std::fabs(engine::Physics::gravity().y)), 1e-3f);
    EXPECT_EQ(bot->botAction->currentState, ColorBlockRun::BotColorBlockAction::BotState::Jumping);
    h.StepSeconds(1.1);
    EXPECT_EQ(bot->botAction->currentState, ColorBlockRun::BotColorBlockAction::BotState::Idle);
}

TEST_F(BotTest, TheDropHaltsBotsAWinStopsThemForGoodAndTheDeathPlaneHidesThem) {
    MapColorController* arena = Arena(2, 1);
    ASSERT_NE(arena, nullptr);
    BotColorBlock* bot = arena->bots[0].get();
    shell::ColorBlockRunReadyEvent ready;
    framework::EventManager::Instance().Raise(ready);
    EXPECT_TRUE(bot->canMove);
    shell::BlockDropEvent drop;
    framework::EventManager::Instance().Raise(drop);
    const engine::Vector3 halted = bot->transform()->position();
    h.StepSeconds(0.05);
    // Multiplying by (1, 0, 1) drops the height, so a bot still settling vertically counts as
    // halted.
    EXPECT_NEAR(engine::Distance(bot->transform()->position() * engine::Vector3(1, 0, 1),
                                 halted * engine::Vector3(1, 0, 1)),
                0, 1e-3f);

    // The player's death halts them as well.
    BotColorBlock* walker = arena->bots[1].get();
    walker->canMove = true;
    walker->FindNearestTarget();
    // Read before the death is raised, and used only to word a failure: whether or not the choice
    // started a tween, none may be left afterwards.
    const bool walking = engine::Tweens::IsTweening(walker->transform());
    shell::PlayerDieEvent died;
    framework::EventManager::Instance().Raise(died);
    EXPECT_FALSE(engine::Tweens::IsTweening(walker->transform()))
        << (walking ? "was walking" : "was standing");

    shell::GameWinEvent win;
    framework::EventManager::Instance().Raise(win);
    // The same event turned canMove on at the start of this test; after a win it must no longer do
    // so.
    framework::EventManager::Instance().Raise(ready);
    EXPECT_FALSE(bot->canMove);
    EXPECT_TRUE(bot->isWin);

    BotColorBlock* faller = arena->bots[1].get();
    faller->SetPosition(arena->planeDie->transform()->position());
    h.StepSeconds(0.2);
    EXPECT_FALSE(faller->gameObject()->activeSelf());
    // A fallen bot is left in the scene rather than pooled.
    arena->RestartLevel();
    // Two frames give a reactivation or a destroy request from the restart time to show.
    h.Step(2);
    EXPECT_FALSE(faller->gameObject()->activeSelf());
    EXPECT_FALSE(faller->IsDestroyRequested());
}

} // namespace
