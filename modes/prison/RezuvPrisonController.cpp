/*
 * Prepares the shell's shared player for the prison course and saves the course's profile on quit.
 * Start runs SetConfigPlayer once, which reaches the player through the shell's GameController and
 * then adjusts the health display, weapons, camera rig and tuning.
 */
#include "modes/prison/RezuvPrisonController.h"

#include "modes/prison/course/PrisonSave.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerHealth.h"
#include "shell/player/PlayerWeapons.h"
#include "shell/profiles/RezuvPrisonProfile.h"

#include "engine/core/Log.h"

namespace prison {

void RezuvPrisonController::Start() {
    SetConfigPlayer();
}

void RezuvPrisonController::LoadGame() {
    GameBase::LoadGame();
}

void RezuvPrisonController::SetConfigPlayer() {
    const auto controller = shell::GameController::Instance();
    shell::Fennick_reskin::Player* player = controller ? controller->player.get() : nullptr;
    if (!player) {
        engine::Debug::LogError("Player is null");
        // Leaves everything below undone, and Start doesn't try again, so the shell's player must
        // exist by this controller's first frame.
        return;
    }
    if (player->playerHealth) {
        player->playerHealth->ShowHealthBar(false);
        player->playerHealth->ShowYouTxt(false);
    }
    if (player->playerWeapons) player->playerWeapons->SetInfo();
    if (const auto rig = shell::FollowPlayer::Instance()) rig->SetInfo();
    if (const auto manager = shell::GameManager::Instance())
        manager->GameConfig.playerConfigCollection.SetPlayerConfig(shell::GameType::WuzzleRezuv, player);
    // Needs no null test: a player was found above, and it can only have come from this
    // controller.
    controller->indexScene = shell::BuildConstants::Scenes::RezuvPrison;
    // The player is shared between modes, so deaths counted elsewhere must not carry over into the
    // course.
    player->deathsAtCurrentCheckpoint = 0;
}

void RezuvPrisonController::OnApplicationQuit() {
    if (const shell::RezuvPrisonProfile* profile = PrisonProfile()) profile->Save();
}

} // namespace prison
