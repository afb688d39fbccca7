/*
 * Runs the course's life cycle on top of the shared game base. Start resets the mode through
 * SetInfo, then LoadGame starts the stage manager and the round. SetInfo has to come first,
 * because it fetches the player that the later steps and the stage manager's start-up use.
 * PlayerDie freezes the player; Restart lifts that and puts the player back at the current
 * checkpoint. Update and ShowBreakAds share one flag that spaces the ad breaks.
 */
#include "modes/skarrow/SkarrowController.h"

#include "modes/skarrow/SkarrowStageManager.h"
#include "modes/skarrow/ui/SkarrowPanel.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/datas/BuildConstants.h"
#include "shell/manager/AudioManager.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerAnimator.h"
#include "shell/player/PlayerHealth.h"
#include "shell/player/PlayerMove.h"
#include "shell/ui/AdsBreakPanel.h"
#include "shell/ui/BarPanel.h"

#include "engine/core/Time.h"

namespace skarrow {

void SkarrowController::Start() {
    // Playing comes later: the stage manager's start-up coroutine sets it after it has placed the
    // player, one frame on.
    State = SKState::None;
    SetInfo();
    LoadGame();
}

void SkarrowController::Update() {
    // The clock runs only while a break is not allowed, so the wait counts from the last
    // ShowBreakAds, not from the start of the scene.
    if (isCanShowAds) return;
    reamingTimeShowAds += engine::Time::deltaTime();
    if (reamingTimeShowAds >= timeShowAds) {
        reamingTimeShowAds = 0;
        isCanShowAds = true;
    }
}

void SkarrowController::SetInfo() {
    const auto controller = shell::GameController::Instance();
    if (controller) {
        controller->indexScene = shell::BuildConstants::Scenes::Skarrow;
        player = controller->player;
    }
    if (const auto rig = shell::FollowPlayer::Instance()) rig->SetInfo();
    CountDie = 0;
    SetConfigPlayer();
    if (const auto ui = shell::UIManager::Instance()) {
        if (ui->BarPanel) ui->BarPanel->Show();
        if (auto* hud = dynamic_cast<SkarrowPanel*>(ui->SkarrowPanel.get())) hud->SetInfo();
    }
    GameBase::SetInfo();
    if (player) player->deathsAtCurrentCheckpoint = 0;
}

void SkarrowController::LoadGame() {
    if (const auto stages = SkarrowStageManager::Instance()) stages->StartUp();
    StartGame();
    GameBase::LoadGame();
}

void SkarrowController::StartGame() {
    GameBase::StartGame();
    if (!player) return;
    player->SetInfo();
    if (player->playerMove) player->playerMove->useJoystick = true;
    if (player->playerHealth) player->playerHealth->ShowYouTxt(true);
}

void SkarrowController::EndGame(bool isWin) {
    // Wins count as well as losses, since isWin is not looked at here.
    ++CountDie;
    GameBase::EndGame(isWin);
}

void SkarrowController::SetConfigPlayer() {
    const auto manager = shell::GameManager::Instance();
    if (manager && player)
        manager->GameConfig.playerConfigCollection.SetPlayerConfig(shell::GameType::Skarrow, player.get());
}

void SkarrowController::PlayerDie() {
    if (!player) return;
    player->isCannotMove = true;
    player->isDie = true;
    if (player->playerAnimator) player->playerAnimator->Die();
    if (const auto audio = shell::AudioManager::Instance()) audio->PlaySfx(shell::SoundName::SfxDie);
}

void SkarrowController::Restart() {
    State = SKState::Playing;
    if (player) {
        player->isCannotMove = false;
        player->isDie = false;
        if (player->playerAnimator) player->playerAnimator->SetIDle();
    }
    if (const auto stages = SkarrowStageManager::Instance()) stages->SetPositionPlayer();
}

void SkarrowController::ShowBreakAds(int amount) {
    if (!isCanShowAds) return;
    const auto ui = shell::UIManager::Instance();
    if (ui && ui->AdsBreakPanel) ui->AdsBreakPanel->SetInfo(amount);
    // The turn is used up even when there was no panel to show, so the next break is again
    // timeShowAds seconds away.
    isCanShowAds = false;
}

} // namespace skarrow
