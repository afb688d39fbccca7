/*
 * Plays matches against the harness clock: spawning, Ready and Go, the two-minute countdown, then
 * a win, a time-out, a death with revive, or the way home. The state in toiletWarState steers it:
 * the clock runs in Playing, is held at None during a pause, and stops at EndGame. Outcomes open
 * their panels three seconds after they are decided, so the tests look just before and just after
 * that moment. Boss deaths reach the match as events half a second after the kill, which shifts
 * the win by as much.
 */
#include "ToiletWarFixture.h"

#include "modes/Toilet_war/TWFireBall.h"

#include "shell/ui/SettingPanel.h"

#include "framework/core/EventManager.h"

#include <algorithm>

using namespace twtest;
using Toilet_war::ToiletAttackType;
using Toilet_war::TWDieEvent;

namespace {

class ToiletWar : public ToiletWarMatch {
protected:
    // The bosses stand still and strike nobody, so only the test decides who falls.
    void ShieldPlayer() {
        for (TwBossToiletController* boss : Bosses())
            boss->behaviour->Stop();
    }
    // Pausing and resuming go through the settings panel itself, so these tests also depend on its
    // opening to halt the match and its closing to restart it.
    void Pause() { Ui().SettingPanel->SetInfo(); }
    void Resume() { Ui().SettingPanel->Close(); }
    void GoHome() { Ui().SettingPanel->OnHome(); }
    int Fireballs() const {
        const auto bosses = Bosses();
        return static_cast<int>(std::count_if(bosses.begin(), bosses.end(), [](auto* b) {
            return b->attackType == ToiletAttackType::FireBall;
        }));
    }
    int AdBreaks() const {
        const auto p = Placements(framework::AdsType::Interstitial);
        return static_cast<int>(std::count(p.begin(), p.end(), "AdsBreakToiletWar"));
    }
    // Steps whole seconds of play until the clock reads `seconds`.
    void RunClockTo(int seconds) {
        // The limit of 60 * 200 frames is 200 s, well above the 120 s clock, so a halted clock
        // fails here with its state instead of looping on. A failed ASSERT leaves only this
        // helper; the calling test carries on.
        ASSERT_TRUE(h.StepUntil([&] { return Match()->remingTime <= static_cast<float>(seconds); }, 60 * 200))
            << "clock " << Match()->remingTime << ", state " << static_cast<int>(Match()->toiletWarState)
            << ", player dead " << Player()->isDie;
    }
    // The list is emptied before the spawn so that its size afterwards counts the new draw alone.
    void Respawn() {
        Match()->DestroyAllBot();
        Match()->listBoss.clear();
        Match()->SpawnMonster();
    }
};

} // namespace

TEST_F(ToiletWar, TheFirstDrawSpawnsFifteenOrSixteenBossesTwoOfThemThrowingFire) {
    StartMatch();
    const std::size_t first = Match()->listBoss.size();
    EXPECT_TRUE(first == 15 || first == 16) << first;
    EXPECT_EQ(Fireballs(), 2);
    EXPECT_EQ(Match()->GetHumanLive(), 1);
    EXPECT_TRUE(h.Logged("SpawnBot: the online bots are not built yet"));
    // The two ends of the random range: a draw of 0 gives 15 bosses, one just below 1 gives 16.
    for (const auto& [draw, expected] : {std::pair{0.0f, 15u}, std::pair{0.999f, 16u}}) {
        engine::Random::Script({draw});
        Respawn();
        EXPECT_EQ(Match()->listBoss.size(), expected) << "draw " << draw;
        EXPECT_EQ(Fireballs(), 2);
    }
    // Ends the scripted draws so that later ones are not tied to them.
    engine::Random::ClearScript();
    for (TwBossToiletController* boss : Bosses()) {
        EXPECT_EQ(boss->Hp, 2);
        EXPECT_EQ(boss->gameObject()->layer, shell::BuildConstants::Layers::BotToilet);
    }
}

TEST_F(ToiletWar, WithoutAFireballTemplateOnlyMeleeBossesComeAndEachAttemptSaysSo) {
    StartMatch();
    gm->Pool.twBossToiletController = {"TwBossToilet", "TwBossToiletBig"};
    // Cleared after the opening spawn, so the two messages counted below come from this respawn
    // alone.
    h.ClearLogs();
    Respawn();
    const std::size_t n = Match()->listBoss.size();
    // The usual 15 or 16 less the two fire throwers, which are left out and not replaced by melee
    // bosses.
    EXPECT_TRUE(n == 13 || n == 14) << n;
    EXPECT_EQ(Fireballs(), 0);
    EXPECT_EQ(h.CountLogged("No monsters found with attack type: FireBall"), 2);
}

TEST_F(ToiletWar, ReadyThenGoThenTheClockRuns) {
    StartMatch();
    EXPECT_TRUE(Hud()->Ready->activeSelf());
    EXPECT_FALSE(Hud()->Go->activeSelf());
    EXPECT_FALSE(Player()->playerMove->useJoystick);
    // Ready gives way to Go at two seconds and Go ends at three; the extra 0.05 s keeps each check
    // clear of the boundary.
    h.StepSeconds(2.05);
    EXPECT_FALSE(Hud()->Ready->activeSelf());
    EXPECT_TRUE(Hud()->Go->activeSelf());
    EXPECT_EQ(Match()->toiletWarState, ToiletWarState::None);
    h.StepSeconds(1.0);
    EXPECT_FALSE(Hud()->Go->activeSelf());
    EXPECT_EQ(Match()->toiletWarState, ToiletWarState::Playing);
    EXPECT_TRUE(Player()->playerMove->useJoystick);
    EXPECT_EQ(Time(), "02:00");
    h.StepSeconds(1.0); // 4.05 s after the load
    EXPECT_EQ(Time(), "01:59");
}

TEST_F(ToiletWar, TheAdBreakOpensOnceAtSixtySecondsLeftAcrossAPauseAndARevive) {
    StartMatch();
    PastIntro();
    ShieldPlayer();
    // Stops two seconds short of the ad break, so the five paused seconds would run past it if the
    // clock were not held.
    RunClockTo(62);
    Pause();
    h.StepSeconds(5);
    EXPECT_EQ(Match()->remingTime, 62) << "the clock holds while paused";
    Resume();
    RunClockTo(60);
    h.StepSeconds(4);
    EXPECT_EQ(AdBreaks(), 1);
    KillPlayer();
    h.StepSeconds(3.1);
    EXPECT_TRUE(ReviveShown());
    const float left = Match()->remingTime;
    Match()->Revive();
    EXPECT_EQ(Match()->remingTime, left);
    // Plays on for another stretch after the revive, so a break opened a second time would show in
    // the count.
    RunClockTo(40);
    h.StepSeconds(4);
    EXPECT_EQ(AdBreaks(), 1);
}

TEST_F(ToiletWar, TheClockRunningOutWithBossesLeftLosesThreeSecondsLater) {
    StartMatch();
    PastIntro();
    ShieldPlayer();
    RunClockTo(0);
    EXPECT_EQ(Time(), "00:00");
    // Running out of time kills the player as well as ending the match.
    EXPECT_TRUE(Player()->isDie);
    h.StepSeconds(2.8);
    EXPECT_FALSE(LoseShown());
    h.StepSeconds(0.4);
    EXPECT_TRUE(LoseShown());
    EXPECT_EQ(Match()->toiletWarState, ToiletWarState::EndGame);
    EXPECT_FALSE(Shown(Hud()));
    EXPECT_EQ(Level(), 1);
    h.StepSeconds(1.1); // the loss is tracked with the panel's interstitial, a second after it opens
    EXPECT_EQ(Tracked("lose_level"), (std::vector<std::string>{"level=1, game=ToiletWar"}));
}

TEST_F(ToiletWar, TheLastBossDeathWinsTwoHundredGoldAndTheNextLevelThreeSecondsLater) {
    StartMatch();
    PastIntro();
    ShieldPlayer();
    KillAllBosses();
    h.StepSeconds(0.6); // the bosses report their deaths half a second after they fall
    EXPECT_TRUE(Match()->listBoss.empty());
    EXPECT_EQ(Match()->toiletWarState, ToiletWarState::EndGame);
    EXPECT_EQ(Text(Hud()->scoreboardControl->txtZombieLive), "0");
    // The three seconds count from the report, not from the kill: 0.6 + 2.8 = 3.4 s after the kill
    // is only 2.9 s after the report, and the next 0.3 s makes 3.2.
    h.StepSeconds(2.8);
    EXPECT_FALSE(WinShown());
    EXPECT_EQ(Level(), 1);
    h.StepSeconds(0.3);
    EXPECT_TRUE(WinShown());
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(Ui().WinPanel->gameType, shell::GameType::ToiletWar);
    EXPECT_EQ(Ui().WinPanel->AmountGold, 200);
}

TEST_F(ToiletWar, ADeathReportForABossNotListedOnlyRefreshesTheScoreboard) {
    StartMatch();
    PastIntro();
    const std::size_t n = Match()->listBoss.size();
    auto* stranger = engine::GameObject::Create("stranger");
    TWDieEvent e(stranger, Toilet_war::ToiletCharacterType::BossToilet);
    // Raised directly, with an object the match never listed: no boss may leave the list, and the
    // match may not end.
    framework::EventManager::Instance().Raise(e);
    EXPECT_EQ(Match()->listBoss.size(), n);
    EXPECT_EQ(Match()->toiletWarState, ToiletWarState::Playing);
}

TEST_F(ToiletWar, ThePlayersDeathOffersTheReviveAndTheReviveKeepsTheTimeWithATenSecondShield) {
    StartMatch();
    PastIntro();
    // Moves the clock off its full two minutes, so that keeping the time can be told from starting
    // it again.
    h.StepSeconds(5);
    KillPlayer();
    EXPECT_EQ(Match()->toiletWarState, ToiletWarState::EndGame);
    EXPECT_FALSE(Player()->playerMove->useJoystick);
    EXPECT_FALSE(Shown(Hud()));
    const float left = Match()->remingTime;
    h.StepSeconds(2.8);
    EXPECT_FALSE(ReviveShown());
    h.StepSeconds(0.3);
    EXPECT_TRUE(ReviveShown());
    EXPECT_EQ(Match()->remingTime, left) << "the clock stopped at the death";
    EXPECT_EQ(Text(Hud()->scoreboardControl->txtHumanLive), "1") << "a dead player still counts";

    Match()->Revive();
    EXPECT_EQ(Match()->toiletWarState, ToiletWarState::Playing);
    EXPECT_FALSE(Player()->isDie);
    EXPECT_EQ(Player()->playerConfig.hp, Player()->playerConfig.maxHp);
    EXPECT_TRUE(Shown(Hud()));
    EXPECT_TRUE(Hud()->BtnBoosterShield->use);
    EXPECT_TRUE(Player()->GetShield());
    h.StepSeconds(1.05);
    EXPECT_EQ(Match()->remingTime, left - 1);
    // With the 1.05 s before, this makes 10.25 s since the revive, just past the ten-second
    // shield.
    h.StepSeconds(9.2);
    EXPECT_FALSE(Hud()->BtnBoosterShield->use);
    EXPECT_FALSE(Player()->GetShield());
}

// One outcome per match: a kill in the three seconds after a time-out opens no second panel.
TEST_F(ToiletWar, AKillAfterTheTimeOutOpensNoWinBesideTheLoss) {
    StartMatch();
    PastIntro();
    ShieldPlayer();
    RunClockTo(0);
    // These deaths are reported half a second later, while the loss already decided is still
    // waiting to open its panel.
    KillAllBosses();
    h.StepSeconds(3.5);
    EXPECT_TRUE(LoseShown());
    EXPECT_FALSE(WinShown());
    EXPECT_EQ(Level(), 1);
}

// A kill or a death during a pause is answered as play resumes; the match never waits for the clock.
TEST_F(ToiletWar, AKillDuringAPauseWinsAsPlayResumes) {
    StartMatch();
    PastIntro();
    Pause();
    KillAllBosses();
    // Boss deaths are still reported during the pause, so the list empties, but no outcome is
    // decided while the state is None.
    h.StepSeconds(1);
    EXPECT_TRUE(Match()->listBoss.empty());
    EXPECT_EQ(Match()->toiletWarState, ToiletWarState::None);
    Resume();
    // The win delay starts at the resume; the second spent paused does not shorten it.
    h.StepSeconds(3.1);
    EXPECT_TRUE(WinShown());
    EXPECT_EQ(Level(), 2);
}

TEST_F(ToiletWar, ADeathDuringAPauseOffersTheReviveAsPlayResumes) {
    StartMatch();
    PastIntro();
    Pause();
    KillPlayer();
    // Longer than the three-second delay, so a countdown started at the death itself would have
    // opened the panel already.
    h.StepSeconds(4);
    EXPECT_FALSE(ReviveShown());
    Resume();
    EXPECT_EQ(Match()->toiletWarState, ToiletWarState::EndGame);
    h.StepSeconds(3.1);
    EXPECT_TRUE(ReviveShown());
}

TEST_F(ToiletWar, ClosingTheSettingsInTheIntroPlaysAndTheGoStillStartsTheFullClock) {
    StartMatch();
    h.StepSeconds(1);
    Pause();
    h.StepSeconds(5);
    EXPECT_TRUE(Hud()->Ready->activeSelf()) << "the intro holds while paused";
    Resume();
    // Closing the panel sets Playing even before Go; with the countdown not yet begun, that must
    // not be taken for a time-out.
    EXPECT_EQ(Match()->toiletWarState, ToiletWarState::Playing);
    EXPECT_FALSE(LoseShown());
    // Only unpaused time counts for the intro: 1 + 2.05 s takes it just past three seconds, where
    // the clock starts full.
    h.StepSeconds(2.05);
    EXPECT_EQ(Time(), "02:00");
    h.StepSeconds(1);
    EXPECT_EQ(Time(), "01:59");
}

TEST_F(ToiletWar, TeardownTwiceEmptiesTheListsAndReturnsFireballsInFlight) {
    StartMatch();
    PastIntro();
    auto* ball = gm->Pool.InstantiateTwFireBall<Toilet_war::TWFireBall>({0, 5, 0});
    ASSERT_NE(ball, nullptr);
    Match()->DestroyAllBot();
    // The second call finds the lists already emptied and has to cope with that.
    Match()->DestroyAllBot();
    h.Step(1);
    EXPECT_TRUE(Match()->listBot.empty());
    EXPECT_TRUE(Match()->listHealBox.empty());
    EXPECT_FALSE(ball->gameObject()->activeSelf());
    // Passing true includes inactive children, so the bosses must have left the match's hierarchy
    // and not just been switched off.
    EXPECT_TRUE(Match()->GetComponentsInChildren<TwBossToiletController>(true).empty());
}

// Going home in any of the match's delays leaves nothing behind that opens a panel or raises the level.
TEST_F(ToiletWar, GoingHomeInTheIntroAfterTheLastKillOrAfterADeathOpensNothingLater) {
    // Case 0 leaves during the intro, case 1 half a second after the bosses' reports with the win
    // pending, case 2 a second after the player's death with the revive pending.
    for (int when = 0; when < 3; ++when) {
        StartMatch();
        if (when == 0) {
            h.StepSeconds(1);
        } else {
            PastIntro();
            if (when == 1) {
                KillAllBosses();
                h.StepSeconds(1);
            } else {
                KillPlayer();
                h.StepSeconds(1);
            }
        }
        GoHome();
        // Ten seconds outlast the rest of the intro and of both three-second delays, so a callback
        // that survived the teardown would have fired by now.
        h.StepSeconds(10);
        EXPECT_FALSE(SceneLoaded("ToiletWarLV1")) << when;
        EXPECT_FALSE(Match()) << when;
        EXPECT_FALSE(WinShown() || LoseShown() || ReviveShown()) << when;
        EXPECT_FALSE(Shown(Hud())) << when;
        EXPECT_EQ(Level(), 1) << when;
    }
}
