/*
 * Moves the game between the hub and a chase round by switching the two sets of player, camera and
 * audio listener, and works out which monsters may be used. PlayMap records the chosen map and
 * monsters in the profile and the manager, where the map's controller reads them after the scene
 * has loaded, and RestoreHubAfterRound switches back. Neither waits for anything: the scene load
 * is handed to the loading screen.
 */
#include "modes/chase/ChasePlay.h"

#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/profiles/TungTungChaseProfile.h"
#include "shell/Camera/FollowPlayer.h"
#include "shell/player/Player.h"
#include "shell/ui/BarPanel.h"
#include "shell/ui/FloatingJoystick.h"
#include "shell/ui/HomePanel.h"
#include "shell/ui/LoadingInGame.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace chase {

std::vector<shell::MonsterType> UnlockedMonsterSet() {
    std::vector<shell::MonsterType> out;
    const auto manager = shell::GameManager::Instance();
    if (!manager) return out;
    // A linear search keeps the first occurrence and its place, so a monster both unlocked by its
    // row and listed in the profile stays at its row's position.
    const auto add = [&out](shell::MonsterType t) {
        if (std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
    };
    for (const shell::RawMonsterData& row : manager->rawMonsterData.rawMonsterDatas)
        if (row.UnlockType == shell::UnlockType::Unlocked) add(row.MonsterType);
    if (manager->PlayerProfile)
        for (shell::MonsterType t : manager->PlayerProfile->TungTungChaseProfile.UnlockedMonsters)
            add(t);
    return out;
}

// With five unlocked and a count of 3 the first three remain; with two unlocked both do. A
// negative count is raised to 0 and gives an empty list.
std::vector<shell::MonsterType> FirstUnlockedMonsters(int count) {
    std::vector<shell::MonsterType> out = UnlockedMonsterSet();
    if (static_cast<int>(out.size()) > count) out.resize(static_cast<std::size_t>(std::max(count, 0)));
    return out;
}

// Can be called repeatedly, since it sets fixed states and toggles nothing. The chase's camera and
// listener go off before the hub's go on, so the two listeners are not enabled together.
void RestoreHubAfterRound() {
    const auto controller = shell::GameController::Instance();
    const auto ui = shell::UIManager::Instance();
    if (!controller) return;
    if (controller->chaseModePlayer) controller->chaseModePlayer->gameObject()->SetActive(false);
    if (controller->camChaseMode) controller->camChaseMode->SetActive(false);
    if (controller->player) controller->player->gameObject()->SetActive(true);
    if (controller->cam) controller->cam->SetActive(true);
    if (controller->audioListenerChaseMode) controller->audioListenerChaseMode->SetEnabled(false);
    if (controller->audioListener) controller->audioListener->SetEnabled(true);
    if (ui && ui->floatingJoystick) ui->floatingJoystick->gameObject()->SetActive(true);
    if (ui && ui->BarPanel) ui->BarPanel->Show();
    // The camera rig needs its target set again, because a round may have left it pointing
    // elsewhere.
    if (const auto rig = shell::FollowPlayer::Instance(); rig && controller->player)
        rig->SetTarget(controller->player->pointLookAt.get());
    controller->GameType = shell::GameType::None;
}

bool PlayMap(int mapNumber, std::vector<shell::MonsterType> monsters) {
    const auto manager = shell::GameManager::Instance();
    const auto controller = shell::GameController::Instance();
    const auto ui = shell::UIManager::Instance();
    if (!manager || !controller || !ui || !ui->LoadingInGame) {
        engine::Debug::LogError("PlayMap: the hub is not there; no chase round");
        return false;
    }
    // Checked before anything is written, so a refused number leaves the profile, the players and
    // the cameras as they were.
    if (mapNumber < 1 || mapNumber > shell::TungTungChaseProfile::kMapCount) {
        engine::Debug::LogError("PlayMap: no chase map {0}", mapNumber);
        return false;
    }
    shell::TungTungChaseProfile& profile = manager->PlayerProfile->TungTungChaseProfile;
    // The map controller reads Level back to build its scene name, so it has to be stored before
    // the load.
    profile.Level = mapNumber;
    profile.LastPlayedMapIndex = mapNumber;
    profile.Save();
    if (controller->player) controller->player->gameObject()->SetActive(false);
    if (controller->cam) controller->cam->SetActive(false);
    if (controller->chaseModePlayer) controller->chaseModePlayer->gameObject()->SetActive(true);
    if (controller->camChaseMode) controller->camChaseMode->SetActive(true);
    if (ui->HomePanel) ui->HomePanel->Hide();
    // Must be in place before the scene loads, because the map controller takes its roster from
    // here during setup.
    manager->selectedMonsters = std::move(monsters);
    if (controller->audioListener) controller->audioListener->SetEnabled(false);
    if (controller->audioListenerChaseMode) controller->audioListenerChaseMode->SetEnabled(true);
    const std::string scene =
        std::string(shell::BuildConstants::Scenes::kChaseMapPrefix) + std::to_string(mapNumber);
    controller->sceneString = scene;
    // Relies on the map scenes having consecutive indices: map 3 gives TTH_Map1 + 2, matching the
    // name that ends in 3.
    controller->indexScene = shell::BuildConstants::Scenes::TTH_Map1 + mapNumber - 1;
    ui->LoadingInGame->LoadScene(scene);
    return true;
}

} // namespace chase
