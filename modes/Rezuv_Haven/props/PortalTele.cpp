/*
 * Moves the player from the haven to the mode named by gameType when the player touches the
 * trigger. OnTriggerEnter filters the contact, LeaveHaven puts the shell's bars, controls and
 * camera back and asks for the scene's unload, and then Launch opens the target. Leaving comes
 * first, so the new mode starts from the restored state.
 */
#include "modes/Rezuv_Haven/props/PortalTele.h"

#include "modes/Rezuv_Haven/HavenParts.h"
#include "modes/Rezuv_Haven/RezuvHavenController.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/datas/BuildConstants.h"
#include "shell/manager/BlockMode.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/ModeLinks.h"
#include "shell/manager/UIManager.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerMove.h"
#include "shell/ui/BarPanel.h"
#include "shell/ui/HomePanel.h"
#include "shell/ui/LoadingInGame.h"

#include "framework/ads/AdManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Rezuv_Haven {

using shell::GameType;

void PortalTele::OnTriggerEnter(engine::Collider* other) {
    if (!other || other->gameObject()->tag != shell::BuildConstants::Tags::Player) return;
    const auto manager = shell::GameManager::Instance();
    // With the iOS setting on, the arch ignores the player and stays active.
    if (manager && manager->GameConfig.IsIos) return;
    // Switched off before anything else, so that a further contact does not start a second
    // departure.
    gameObject()->SetActive(false);
    LeaveHaven();
    Launch();
}

void PortalTele::LeaveHaven() {
    const auto ui = shell::UIManager::Instance();
    if (ui && ui->BarPanel) ui->BarPanel->Show();
    if (ui && ui->BarRezuvHavenPanel) ui->BarRezuvHavenPanel->Hide();
    // The HUD's top-down view turns the joystick off; without this line a player leaving from that
    // view would keep it off.
    if (shell::Fennick_reskin::Player* player = SharedPlayer(); player && player->playerMove)
        player->playerMove->useJoystick = true;
    if (const auto rig = shell::FollowPlayer::Instance()) rig->ResetCamType();
    shell::RezuvHavenLink& haven = shell::ModeLinks::RezuvHaven();
    // The haven's own clean-up is requested before UnloadScene below, while its scene objects can
    // still be reached.
    haven.ReturnAllCarsToPool();
    haven.ShowMoveAndSelect();
    haven.UnSelect();
    haven.IGRezuvHavenPanelClose();
    haven.PlayerWingSetInfo();
    haven.ExitMode();
    if (ui && ui->LoadingInGame) ui->LoadingInGame->UnloadScene(RezuvHavenController::kSceneIndex);
    if (const auto ads = framework::AdManager::Instance())
        ads->UpdatePositionBanner(engine::AdViewPosition::BottomCenter);
}

// Scene targets need the loader and do nothing without one, while the lava and colour-run cases go
// through their mode links. An arch whose gameType was left at None takes the default branch and
// ends at the home panel.
void PortalTele::Launch() {
    const auto ui = shell::UIManager::Instance();
    shell::LoadingInGame* loader = ui ? ui->LoadingInGame.get() : nullptr;
    switch (gameType) {
    case GameType::Skarrow:
        if (loader) loader->LoadScene(shell::BuildConstants::Scenes::Skarrow);
        return;
    case GameType::LavaMode:
        return shell::ModeLinks::Lava().LMMapRandomSetInfo();
    case GameType::WuzzleRezuv:
        if (loader) loader->LoadScene(shell::BuildConstants::Scenes::RezuvPrison);
        return;
    case GameType::ToiletWar:
        if (loader) loader->LoadScene(shell::ModeLinks::ToiletWar().GetSceneByLevel());
        return;
    case GameType::ColorRun:
        return shell::ModeLinks::ColorRun().RandomMapColorPanelSetInfo(shell::BlockMode::none);
    default:
        // Nothing to launch: the player is not left in an empty town's place.
        if (ui && ui->HomePanel) ui->HomePanel->SetInfo();
        return;
    }
}

} // namespace Rezuv_Haven
