/*
 * Follows an online bot through a running match: idle in the intro, hurt, killed, reported dead
 * and handed back to the pool. The fixture starts a match before each test; a test then hits the
 * first bot through its damageable and steps the harness clock, reading state, events and activity
 * in between. Steps add up, so each wait counts on from the blow before it.
 */
#include "ToiletWarFixture.h"

#include "modes/Toilet_war/BotTw/BotOnline/TWBotToiletOnlineDamageable.h"
#include "modes/Toilet_war/UI/TWHealBarBoss.h"

#include "framework/core/EventManager.h"

using namespace twtest;
using shell::AiState;
using Toilet_war::TWBotOnlineController;

namespace {

class ToiletWarBot : public ToiletWarMatch {
protected:
    void SetUp() override {
        ToiletWarMatch::SetUp();
        StartMatch();
    }
    TWBotOnlineController* FirstBot() const { return Bots().front(); }
    static void Hit(TWBotOnlineController* bot, float damage) {
        bot->damageable->TakeDamage(damage, nullptr, false);
    }
    // The recorder gathers die events of any character type, so only those tagged BotOnline count;
    // a boss falling meanwhile does not disturb the result.
    int DeathReports(const shelltest::Recorder<Toilet_war::TWDieEvent>& r) const {
        return static_cast<int>(std::count_if(r.seen.begin(), r.seen.end(), [](const auto& e) {
            return e.ToiletCharacterType == Toilet_war::ToiletCharacterType::BotOnline;
        }));
    }
};

} // namespace

TEST_F(ToiletWarBot, ABotStandsUntilPlayAndAReusedOneStartsAfresh) {
    TWBotOnlineController* bot = FirstBot();
    EXPECT_EQ(bot->Hp, 3);
    EXPECT_FALSE(bot->healthBar->groupHpBar->activeSelf());
    EXPECT_FALSE(bot->txtName->text().empty());
    const engine::Vector3 at = bot->transform()->position();
    h.StepSeconds(2.9); // the intro
    EXPECT_LT(engine::Distance(at, bot->transform()->position()), 0.05f);
    EXPECT_EQ(bot->behaviour->CurrentState, AiState::Idle);

    // Leaves a mark before the bot is pooled: with 2 Hp going in, the 3 Hp seen after SetInfo
    // prove a reset.
    Hit(bot, 1);
    EXPECT_EQ(bot->Hp, 2);
    const auto* oldBrain = bot->behaviour.get();
    gm->Pool.DestroyTwBotOnlineController(bot->gameObject());
    auto* again = gm->Pool.InstantiateTwBotOnlineController<TWBotOnlineController>();
    ASSERT_EQ(again, bot) << "the pool hands the same bot back";
    again->SetInfo();
    EXPECT_NE(again->behaviour.get(), oldBrain);
    EXPECT_EQ(again->Hp, 3);
    EXPECT_FALSE(again->healthBar->groupHpBar->activeSelf());
    EXPECT_EQ(again->behaviour->CurrentState, AiState::Idle);
}

TEST_F(ToiletWarBot, AnOverkillDiesAtOnceReportsHalfASecondLaterAndIsPooledTwoSecondsAfter) {
    PastIntro();
    shelltest::Recorder<Toilet_war::TWDieEvent> deaths;
    TWBotOnlineController* bot = FirstBot();
    const int humans = Match()->GetHumanLive();
    // Ten damage against 3 Hp must stop at 0, not run to -7.
    Hit(bot, 10);
    EXPECT_EQ(bot->Hp, 0);
    EXPECT_EQ(bot->behaviour->CurrentState, AiState::Die);
    h.StepSeconds(0.45);
    EXPECT_EQ(DeathReports(deaths), 0);
    h.StepSeconds(0.1);
    EXPECT_EQ(DeathReports(deaths), 1);
    EXPECT_EQ(Match()->GetHumanLive(), humans - 1);
    EXPECT_EQ(Text(Hud()->scoreboardControl->txtHumanLive), std::to_string(humans - 1));
    // The waits now total 0.45 + 0.1 + 1.9 = 2.45 s, just short of the give-back; the next 0.1 s
    // crosses it.
    h.StepSeconds(1.9);
    EXPECT_TRUE(bot->gameObject()->activeSelf());
    h.StepSeconds(0.1);
    EXPECT_FALSE(bot->gameObject()->activeSelf()) << "back in the pool 2.5 s after its death";
}

// Read literally, a bot killed in the 1.3 s after its own blow went back to Idle and walked on as a corpse.
TEST_F(ToiletWarBot, ABotKilledRightAfterItsOwnBlowStaysDead) {
    PastIntro();
    TWBotOnlineController* bot = FirstBot();
    TwBossToiletController* boss = Bosses().front();
    // With both brains stopped, the only blows are the ones this test causes.
    boss->behaviour->Stop();
    bot->behaviour->Stop();
    bot->targetEnemy = Toilet_war::AttackTargetOf(boss->gameObject());
    const int hp = boss->Hp;
    bot->Attack([bot] { bot->behaviour->ChangeState(AiState::Idle); });
    EXPECT_EQ(boss->Hp, hp - 1);
    bot->behaviour->ChangeState(AiState::Attack);
    bot->behaviour->isCalculating = true;
    h.Step(1); // the attack state's blow: its return to Idle comes 1.3 s later
    Hit(bot, 10);
    // Outlasts the 1.3 s return to Idle, so a late callback would have overwritten Die by the time
    // the state is read.
    h.StepSeconds(1.5);
    EXPECT_EQ(bot->behaviour->CurrentState, AiState::Die);
    EXPECT_EQ(bot->behaviour->GetCurrentState(), AiState::Die);
}

// Going home in the 2 s between a bot's death report and its give-back leaves no corpse behind.
TEST_F(ToiletWarBot, TheTeardownGivesBackDeadBotsStillWaiting) {
    PastIntro();
    TWBotOnlineController* bot = FirstBot();
    Hit(bot, 10);
    // One second falls between the report at 0.5 s and the give-back at 2.5 s.
    h.StepSeconds(1);
    ASSERT_TRUE(bot->gameObject()->activeSelf());
    Ui().SettingPanel->OnHome();
    h.Step(2);
    EXPECT_FALSE(bot->gameObject()->activeSelf());
    // Runs past the 2.5 s mark, where the ordinary give-back would have come due, to show the bot
    // stays inactive.
    h.StepSeconds(3);
    EXPECT_FALSE(bot->gameObject()->activeSelf());
}
