/*
 * Kills the player with a chosen popup type in a built UI, clicks the popup's buttons, and checks
 * the player's state, the calls made to the prison course, the ad requests and the analytics. The
 * course link registered through ModeLinks appends its calls to one list owned by the fixture, so
 * their order can be compared as a whole. The revive and skip popups open after a delay, so a test
 * has to step past it before clicking. Ads pay their reward unless a test says otherwise.
 */
#include "PlayerWorld.h"

#include "shell/game_event/ReplayEvent.h"
#include "shell/manager/ModeLinks.h"
#include "shell/player/BtnBooster.h"
#include "shell/player/CanNotSkipPanel.h"
#include "shell/player/CheckPointSkipUi.h"
#include "shell/player/LoseUi.h"
#include "shell/player/ReviveUi.h"
#include "shell/ui/TimeCD.h"

#include "framework/ads/AdManager.h"
#include "framework/ads/AdRequestLog.h"

#include "engine/core/Time.h"
#include "engine/testing/UiDriver.h"

#include <algorithm>

namespace {

using playertest::PlayerWorld;
using shell::GameType;
using shell::Fennick_reskin::PopupType;
namespace Fennick_reskin = shell::Fennick_reskin;

// The prison course as the popups reach it: its calls in order, a checkpoint count that the skip moves,
// and the HUD's shield button.
struct Prison : shell::PrisonLink {
    // Neither pointer is owned and neither is checked before use, so both must be set before the
    // link is registered.
    std::vector<std::string>* calls = nullptr;
    int* checkPoint = nullptr;
    engine::Ref<Fennick_reskin::BtnBooster> shield;
    // Where the cannot-skip panel is expected to put the player; the last test compares x and z
    // with it.
    engine::Vector3 first{4, 0, -6};

    void NextCheckPoint() override {
        // The call is recorded and the player's real profile is moved on, so code that reads the
        // checkpoint afterwards sees the new number.
        calls->push_back("NextCheckPoint");
        ++*checkPoint;
    }
    void SetPositionPlayer() override { calls->push_back("SetPositionPlayer"); }
    void ButtonControllerClose() override { calls->push_back("hud off"); }
    void ButtonControllerShow() override { calls->push_back("hud on"); }
    void RepleaceRevive() override {
        // The call is recorded before the shield button runs, so it comes ahead of anything the
        // button causes. Without a button the call is still recorded.
        calls->push_back("RepleaceRevive");
        if (shield) shield->RepleaceRevive();
    }
    bool FirstCheckPointPosition(engine::Vector3& position) override {
        position = first;
        return true;
    }
};

class DeathPopups : public PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        engine::Instantiate(framework::AdManager::kTemplateName);
        BuildUi();
        MakePlayer({0, 0, 0}, GameType::WuzzleRezuv);
        ui = shell::UIManager::Instance().get();
        auto* hud = engine::GameObject::Create("btShield");
        auto* shield = hud->AddComponent<Fennick_reskin::BtnBooster>();
        shield->BoosterType = Fennick_reskin::BoosterType::shield;
        shield->timeCountDown = hud->AddComponent<shell::TimeCD>();
        // The link is built after the player and the shield button because it points at the button
        // and at the profile's checkpoint. Ownership passes to ModeLinks at the registration, so
        // the fields are filled in first.
        auto link = std::make_unique<Prison>();
        link->calls = &calls;
        link->checkPoint = &manager->PlayerProfile->RezuvPrisonProfile.checkPoint;
        link->shield = shield;
        shell::ModeLinks::Register(std::move(link));
        h.Step();
        Reward(true);
    }
    void TearDown() override {
        // The time scale is static and two tests set it to 0. TearDown also runs after a failed
        // ASSERT, so the next test does not start with time stopped.
        engine::Time::SetTimeScale(1);
        // The link outlives this fixture: leave the course's plain one behind.
        shell::ModeLinks::Register(std::make_unique<shell::PrisonLink>());
    }

    void Reward(bool paid) { framework::AdManager::Instance()->isFakeReward = paid; }
    // Requests of the ads facade for one format and placement.
    static int Requests(framework::AdsType format, const std::string& placement) {
        const auto& log = framework::AdRequestLog::Entries();
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const auto& e) {
            // Only "Show" entries count, so other operations logged for the same placement do not
            // raise the number.
            return e.op == "Show" && e.format == format && e.placement == placement;
        }));
    }
    // Dies with the popup and lets it open (and fade in).
    void DieAndOpen(PopupType type) {
        player->Die(type);
        // The delay takes 2 s, and the remaining 0.3 s covers the fade, after which the buttons
        // can be clicked.
        h.StepSeconds(2.3);
    }
    bool Shielded() const { return player->playerBooster->BoosterUse(Fennick_reskin::BoosterType::shield); }

    shell::UIManager* ui = nullptr;
    engine::testing::UiDriver driver{h};
    // The registered link holds a pointer to this list, so TearDown replaces the link before the
    // list is destroyed.
    std::vector<std::string> calls;
};

} // namespace

TEST_F(DeathPopups, TwoDeathsWithinTheDelayOpenOneAlsoWhileTimeStandsStill) {
    player->Die(PopupType::Revive);
    engine::Time::SetTimeScale(0);
    h.StepSeconds(1);
    // Clearing the flag makes the next call a second death, 1 s into the first one's delay. The
    // popup is then due at 2 s: it is open at 2.1 s, which a restarted delay (3 s) would miss, and
    // a second queued opening would raise the ad count to 2 by 4.6 s.
    player->isDie = false;
    player->Die(PopupType::Revive);
    EXPECT_FALSE(ui->reviveUi->IsVisible());
    h.StepSeconds(1.1);
    EXPECT_TRUE(ui->reviveUi->IsVisible()) << "2 s of real time";
    EXPECT_EQ(Requests(framework::AdsType::MREC, "revive_RezuvPrison"), 1);
    h.StepSeconds(2.5);
    EXPECT_EQ(Requests(framework::AdsType::MREC, "revive_RezuvPrison"), 1);
}

TEST_F(DeathPopups, AnOpeningThatEndsInTheHubShowsNothingAndCanOpenAgain) {
    for (PopupType type : {PopupType::Revive, PopupType::Skip}) {
        Fennick_reskin::DeathPopup* popup = type == PopupType::Revive
                                                ? static_cast<Fennick_reskin::DeathPopup*>(ui->reviveUi.get())
                                                : ui->checkPointSkipUi.get();
        player->isDie = false;
        player->Die(type);
        // The player leaves the course while the delay runs, so the opening has to be dropped when
        // it ends. The second death below shows that the dropped opening left nothing behind that
        // blocks the next one.
        controller->GameType = GameType::None;
        h.StepSeconds(2.3);
        EXPECT_FALSE(popup->IsVisible());
        EXPECT_FALSE(popup->isTrigger);
        controller->GameType = GameType::WuzzleRezuv;
        player->isDie = false;
        DieAndOpen(type);
        EXPECT_TRUE(popup->IsVisible()) << static_cast<int>(type);
    }
}

TEST_F(DeathPopups, ARevivedPlayerWalksOnUnderTheFullShield) {
    DieAndOpen(PopupType::Revive);
    // Opening the popup hides the HUD once; this entry is also the first in the longer list
    // compared after the click.
    EXPECT_EQ(calls, std::vector<std::string>{"hud off"});
    ASSERT_TRUE(driver.Click("UI/Canvas/reviveUi/card/Revive"));
    EXPECT_FALSE(player->isDie);
    EXPECT_TRUE(player->playerMove->useJoystick);
    EXPECT_FALSE(ui->reviveUi->isTrigger);
    // The shield starts before the close, which hides the HUD once more; showing it again comes last.
    EXPECT_EQ(calls, (std::vector<std::string>{"hud off", "RepleaceRevive", "hud off", "hud on"}));
    EXPECT_TRUE(Shielded());
    // The two checks, at 14.7 s and 15.2 s after the revive, bracket a shield of 15 s.
    h.StepSeconds(14.7);
    EXPECT_TRUE(Shielded());
    h.StepSeconds(0.5);
    EXPECT_FALSE(Shielded());
}

TEST_F(DeathPopups, NoRewardLeavesThePopupOpenAndThePlayerDead) {
    Reward(false);
    DieAndOpen(PopupType::Revive);
    ASSERT_TRUE(driver.Click("UI/Canvas/reviveUi/card/Revive"));
    // One more frame, so that a close or a revive arriving late would show.
    h.Step();
    EXPECT_TRUE(ui->reviveUi->IsVisible());
    EXPECT_TRUE(player->isDie);
}

TEST_F(DeathPopups, ASkipMovesOnAndReportsTheCheckpointItReached) {
    // The skip moves the checkpoint from 4 to 5 and the event must say 5, so it has to be sent
    // after NextCheckPoint.
    manager->PlayerProfile->RezuvPrisonProfile.checkPoint = 4;
    // Set to true first, so that the false seen while the popup is open comes from the popup and
    // the true after the skip is a real restore.
    player->playerHealth->isTrigger = true;
    DieAndOpen(PopupType::Skip);
    EXPECT_FALSE(player->playerHealth->isTrigger) << "no trap contacts while it is open";
    // Drops what the death and the opening recorded, so the lists below hold the effects of the
    // click alone.
    calls.clear();
    analytics.records.clear();
    ASSERT_TRUE(driver.Click("UI/Canvas/checkPointSkipUi/card/Skip"));
    EXPECT_EQ(calls, (std::vector<std::string>{"NextCheckPoint", "hud on", "hud on"}));
    const auto skips = analytics.Events("skip");
    ASSERT_EQ(skips.size(), 1u);
    EXPECT_EQ(skips[0].Param("game"), "WuzzleRezuv");
    EXPECT_EQ(skips[0].Param("level"), "5");
    EXPECT_TRUE(player->playerHealth->isTrigger);
    EXPECT_FALSE(player->isDie);
    EXPECT_FALSE(ui->checkPointSkipUi->isTrigger);
}

TEST_F(DeathPopups, NoThanksToASkipFreesThePlayerBehindTheLosePopup) {
    DieAndOpen(PopupType::Skip);
    ASSERT_TRUE(driver.Click("UI/Canvas/checkPointSkipUi/card/Nothank"));
    EXPECT_FALSE(player->isDie);
    // No time is stepped after the click, so the lose popup and its ad request have to follow at
    // once, without the 2 s delay of a death.
    EXPECT_TRUE(ui->loseUi->isTrigger);
    EXPECT_EQ(Requests(framework::AdsType::MREC, "lose"), 1);
}

TEST_F(DeathPopups, PlayAgainRestartsOnlyOnThePrisonCourse) {
    manager->PlayerProfile->RezuvPrisonProfile.checkPoint = 18;
    controller->GameType = GameType::BikeMaster;
    // Opens the lose popup directly, without a death, in a mode other than the prison course. The
    // click must then leave it open and must not move the player.
    ui->loseUi->SetInfo();
    h.StepSeconds(0.3);
    ASSERT_TRUE(driver.Click("UI/Canvas/loseUi/card/btnPlayAgain"));
    EXPECT_TRUE(ui->loseUi->IsVisible()) << "outside the prison course nothing happens";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "SetPositionPlayer"), 0);

    controller->GameType = GameType::WuzzleRezuv;
    engine::Time::SetTimeScale(0); // checkpoint 18's lose popup stops time
    player->isDie = true;
    calls.clear();
    // Must exist before the click, since it records only the events raised while it lives.
    shelltest::Recorder<Fennick_reskin::ReplayEvent> replays;
    ASSERT_TRUE(driver.Click("UI/Canvas/loseUi/card/btnPlayAgain"));
    EXPECT_EQ(calls, (std::vector<std::string>{"SetPositionPlayer", "hud on"}));
    ASSERT_EQ(replays.seen.size(), 1u);
    // Playing again repeats the same checkpoint, so 18 is reported unchanged, unlike a skip, which
    // reports the next one.
    EXPECT_EQ(replays.seen[0].check_point, 18);
    EXPECT_FALSE(player->isDie);
    EXPECT_FALSE(ui->loseUi->isTrigger);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    const auto& log = framework::AdRequestLog::Entries();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& e) {
        return e.format == framework::AdsType::Interstitial && e.placement == "replay_RezuvPrison";
    }));
}

TEST_F(DeathPopups, TheCannotSkipPanelSendsThePlayerBackStillDead) {
    player->Die(PopupType::NoSkip);
    // This is far short of the 2 s delay, so the panel has to open without it.
    h.StepSeconds(0.3);
    EXPECT_TRUE(ui->canNotSkipPanel->IsVisible()) << "at once, every time";
    ASSERT_TRUE(driver.Click("UI/Canvas/canNotSkipPanel/card/btnNoTks"));
    const engine::Vector3 at = player->transform()->position(); // it falls from there: no floor here
    EXPECT_EQ(at.x, 4.f);
    EXPECT_EQ(at.z, -6.f);
    // Unlike a revive, this button moves the player but leaves it dead and without the joystick.
    EXPECT_TRUE(player->isDie);
    EXPECT_FALSE(player->playerMove->useJoystick);
    h.StepSeconds(0.3);
    EXPECT_FALSE(ui->canNotSkipPanel->IsVisible());
}
