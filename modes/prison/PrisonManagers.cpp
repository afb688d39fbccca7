/*
 * Sets up the course's managers and saves progress when the game loses focus or quits. GameManager
 * loads its own configuration and coin data, but takes the pool and the save root from the shell,
 * so both sides work on one save.
 */
#include "modes/prison/PrisonManagers.h"

#include "modes/prison/course/PrisonSave.h"

#include "shell/manager/GameManager.h"
#include "shell/player/Player.h"
#include "shell/profiles/PlayerProfile.h"

#include "engine/core/Application.h"

namespace prison {

void WuzzleRezuvPrisonManager::Init() {
    engine::Application::SetTargetFrameRate(60);
    engine::Application::SetVSyncCount(0);
}

namespace Fennick_reskin {

shell::PlayerProfile* GameManager::PlayerProfile() const {
    return SaveRoot();
}

void GameManager::Init() {
    engine::Application::SetTargetFrameRate(60);
    GameConfig = GameConfig::Load();
    coinData = CoinData::Load();
    // Needs the shell's manager to exist already; otherwise Pool keeps its default value, and
    // nothing here fetches it later.
    if (const auto shellManager = shell::GameManager::Instance()) Pool = shellManager->Pool;
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    // Gaining focus changes nothing, so only the loss saves.
    if (hasFocus) return;
    if (shell::PlayerProfile* root = PlayerProfile()) root->Save();
}

void GameManager::OnApplicationQuit() {
    if (shell::PlayerProfile* root = PlayerProfile()) root->Save();
}

} // namespace Fennick_reskin

void NormalModeController::Start() {
    if (!player) return;
    // GameType::None selects the tuning for play without a mode.
    if (const auto manager = shell::GameManager::Instance())
        manager->GameConfig.playerConfigCollection.SetPlayerConfig(shell::GameType::None, player.get());
}

} // namespace prison
