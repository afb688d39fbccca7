// The bots' brain on scripted paths: when it chases, when it strikes, the blow, and its state changes.
#include "BotsFixture.h"

#include "shell/player/BoosterType.h"
#include "shell/player/PlayerBooster.h"

#include "engine/core/Time.h"

namespace {

namespace F = prison::Fennick_reskin;
using MonsterState = shell::Fennick_reskin::MonsterState;

// Bots here get their path results from the test, so each decision to chase, strike or patrol
// follows from the scripted path status, the player's flags and the distance, with no real
// navigation mesh involved. A test places a bot relative to the player, steps frames, then reads
// the state machine, the target and the recorded agent calls.
class BotBrainTest : public prisontest::BotWorld {
protected:
    // The whole list is cleared first, so turning the shield on twice leaves one entry, and
    // turning it off drops every other booster too.
    void Shield(bool on) {
        auto& types = Player().playerBooster->BoosterTypes;
        types.clear();
        if (on) types.push_back(shell::Fennick_reskin::BoosterType::shield);
    }
    // A bot 5 m off that has taken up the chase.
    prisontest::ScriptedBot* Chasing() {
        // Scripted already runs the bot's first frame; the step below is its second. The player
        // must be free to move when this is called, or the bot stays on patrol.
        prisontest::ScriptedBot* bot = Scripted({0, 0, 5});
        h.Step(1);
        EXPECT_EQ(Machine(*bot), MonsterState::Follow);
        return bot;
    }
    void IntoReach(F::Bot& bot) { bot.transform()->SetPosition(PlayerAt() + engine::Vector3{0, 0, 1}); }
};

TEST_F(BotBrainTest, APatrolTurnsIntoAChaseOnlyOnACompletePathToAPlayerWhoCanMove) {
    struct Case {
        const char* what;
        bool complete, frozen;
        int saved;
        bool setOnPlayer, follows;
    };
    // Each row differs from the first in one respect or two. Only checkpoint 24 asks for the bot
    // to be set on the player; the row for 23 shows that one checkpoint lower the flag is not
    // needed.
    const Case cases[] = {
        {"a complete path", true, false, 0, false, true},
        {"a partial path", false, false, 0, false, false},
        {"a frozen player", true, true, 0, false, false},
        {"checkpoint 24, bot not set on him", true, false, 24, false, false},
        {"checkpoint 24, bot set on him", true, false, 24, true, true},
        {"checkpoint 23", true, false, 23, false, true},
    };
    for (const Case& c : cases) {
        // The saved checkpoint and the frozen flag go in before the bot is made, because Scripted
        // runs a frame in which it already thinks.
        gm->PlayerProfile->RezuvPrisonProfile.checkPoint = c.saved;
        Player().isCannotMove = c.frozen;
        prisontest::ScriptedBot* bot = Scripted({0, 0, 10}, c.complete);
        bot->shouldChasePlayer = c.setOnPlayer;
        h.Step(3);
        EXPECT_EQ(Machine(*bot), c.follows ? MonsterState::Follow : MonsterState::Move) << c.what;
        EXPECT_EQ(bot->target.get() == Player().transform(), c.follows) << c.what;
        EXPECT_FLOAT_EQ(bot->speed, c.follows ? bot->speedTarget : bot->speedMove) << c.what;
        EXPECT_EQ(bot->requireTriggerToChase, c.saved == 24) << c.what;
        // Removed at once, so this bot is not still acting on the same player in the next case.
        engine::Object::DestroyImmediate(bot->gameObject());
    }
}

TEST_F(BotBrainTest, InReachAShieldHoldsTheBlowAFrozenPlayerSendsTheBotBackOnPatrol) {
    prisontest::ScriptedBot* shielded = Chasing();
    Shield(true);
    IntoReach(*shielded);
    // Five frames, not one: the shield has to hold on every tick in reach, not just on the first.
    h.Step(5);
    EXPECT_EQ(Machine(*shielded), MonsterState::Follow) << "the shield holds it off";
    EXPECT_FALSE(Player().isCannotMove);
    Shield(false);
    h.Step(1);
    EXPECT_EQ(Machine(*shielded), MonsterState::Attack) << "the shield is gone: it strikes";
    EXPECT_TRUE(Player().isCannotMove);
    // The strike is one frame old here and its blow still pending. The check at the end that the
    // player lives also depends on that blow not landing once its bot is destroyed.
    engine::Object::DestroyImmediate(shielded->gameObject());

    // The strike froze the player; without this the second bot would never take up the chase.
    Player().isCannotMove = false;
    prisontest::ScriptedBot* bot = Chasing();
    Player().isCannotMove = true;
    IntoReach(*bot);
    h.Step(1);
    EXPECT_EQ(bot->Behaviour->CurrentState, MonsterState::Move) << "Idle, then on to a patrol point";
    EXPECT_NE(bot->target.get(), Player().transform());
    // One second is longer than the 0.6 s between a strike and its blow, so a strike made by
    // mistake would have killed him by now.
    h.StepSeconds(1);
    EXPECT_FALSE(Player().isDie) << "a frozen player is never struck";
}

TEST_F(BotBrainTest, AChaseEndsWhenTheGroundUnderThePlayerCannotBeReached) {
    prisontest::ScriptedBot* bot = Chasing();
    // CalculatePath reads this field at each call, so the very next tick gets a partial path.
    bot->complete = false;
    h.Step(1);
    EXPECT_EQ(Machine(*bot), MonsterState::Move);
    EXPECT_NE(bot->target.get(), Player().transform());
}

TEST_F(BotBrainTest, ChangingToTheCurrentStateRunsNothingAndIdleMovesOnFromItsOwnEnter) {
    prisontest::ScriptedBot* bot = Scripted({0, 0, 10}, false);
    EXPECT_EQ(bot->Behaviour->CurrentState, MonsterState::Move) << "recorded by the inner change";
    EXPECT_EQ(Machine(*bot), MonsterState::Move);
    // A marker value: entering Move sets the agent's speed, which would overwrite it.
    bot->speed = 99;
    bot->Behaviour->ChangeState(MonsterState::Move);
    EXPECT_FLOAT_EQ(bot->speed, 99) << "Move's enter did not run again";

    // A brain whose machine never started reads Idle: asking for Idle picks no patrol point.
    F::BotBehaviour fresh(bot);
    // Emptied so that a patrol point picked by the call below would show up as a target.
    bot->target = {};
    fresh.ChangeState(MonsterState::Idle);
    EXPECT_EQ(bot->target.get(), nullptr);
    EXPECT_EQ(fresh.fsm->CurrentState(), nullptr);
}

TEST_F(BotBrainTest, ABotWithoutPatrolPointsIdlesWhereItStandsAndSaysSo) {
    // Made with Prop because Scripted would add two patrol points. Its path stays complete, the
    // default, yet it neither patrols nor chases.
    auto* bot = Prop<prisontest::ScriptedBot>("Lonely");
    bot->transform()->SetPosition(PlayerAt() + engine::Vector3{0, 0, 10});
    h.Step(3);
    ASSERT_TRUE(bot->Behaviour);
    EXPECT_EQ(Machine(*bot), MonsterState::Idle);
    EXPECT_EQ(bot->Behaviour->CurrentState, MonsterState::Idle);
    EXPECT_TRUE(
        h.Logged("Bot Lonely has no patrol points; it idles where it stands", engine::LogLevel::Warning));
}

TEST_F(BotBrainTest, TheBlowLandsSixTenthsOfARealSecondAfterTheStrikeWhateverHappensMeanwhile) {
    struct Case {
        const char* what;
        float timeScale;
        bool reset;
    };
    // The paused row shows that the delay runs on real time, the reset row that ResetAI does not
    // call off a blow already started.
    const Case cases[] = {{"playing", 1, false}, {"paused", 0, false}, {"reset meanwhile", 1, true}};
    for (const Case& c : cases) {
        // The previous case left the player dead and frozen. Both are undone, since a bot does not
        // strike a frozen player.
        Player().Revive();
        Player().isCannotMove = false;
        prisontest::ScriptedBot* bot = Scripted({0, 0, 1});
        h.Step(1);
        ASSERT_EQ(Machine(*bot), MonsterState::Attack) << c.what;
        EXPECT_TRUE(Player().isCannotMove) << c.what << ": frozen at once";
        engine::Time::SetTimeScale(c.timeScale);
        if (c.reset) bot->ResetAI();
        // The two waits bracket the delay: he is alive after 0.5 s and dead after 0.65 s.
        h.StepSeconds(0.5);
        EXPECT_FALSE(Player().isDie) << c.what;
        h.StepSeconds(0.15);
        EXPECT_TRUE(Player().isDie) << c.what;
        EXPECT_GE(bot->pathsReset, 1) << c.what;
        engine::Time::SetTimeScale(1);
        engine::Object::DestroyImmediate(bot->gameObject());
    }
}

TEST_F(BotBrainTest, WhileThePlayerIsDeadEveryTickForgetsTheBotWasSetOnHim) {
    prisontest::ScriptedBot* bot = Scripted({0, 0, 10}, false);
    Player().Die();
    for (int i = 0; i < 3; ++i) {
        // Set again in each round, so the check proves that every tick clears it and not only the
        // one after the death.
        bot->shouldChasePlayer = true;
        h.Step(1);
        EXPECT_FALSE(bot->shouldChasePlayer);
    }
    Player().Revive();
    bot->ChasePlayer();
    h.Step(1);
    EXPECT_TRUE(bot->shouldChasePlayer);
}

} // namespace
