/*
 * Deals bot names to the two sides at Start and handles the end of a round for the player. The
 * names go into seekerNames and hiderNames, where hider bots look them up by their place in
 * listHidder when they are hit. The counts come from the set-up's spawn numbers, so both sides get
 * none without it.
 */
#include "modes/HideAndSeek/HideAndSeekController.h"

#include "modes/HideAndSeek/HASMapSetUp.h"

#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/player/Player.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"

namespace HideAndSeek {
namespace {

// Moves up to `count` names drawn at random out of `pool` into `out`.
void Deal(std::vector<std::string>& pool, int count, std::vector<std::string>& out) {
    for (int i = 0; i < count && !pool.empty(); ++i) {
        const int at = engine::Random::Range(0, static_cast<int>(pool.size()));
        out.push_back(std::move(pool[static_cast<std::size_t>(at)]));
        // The drawn entry leaves the pool, so it can't be dealt twice.
        pool.erase(pool.begin() + at);
    }
}

} // namespace

HideAndSeekController::HideAndSeekController() {
    GameType = shell::GameType::HideAndSeek;
    // Wakes before the set-up, which needs the player and the rig this controller's Init makes.
    SetExecutionOrder(-10);
}

void HideAndSeekController::AssignRandomPlayers() {
    seekerNames.clear();
    hiderNames.clear();
    // A copy, so playerNames stays whole for another deal. Both sides draw from it, seekers first:
    // with 5 names, 2 seekers and 4 hiders, the hiders get only 3.
    std::vector<std::string> pool = playerNames;
    const int seekers = mapSetUp ? mapSetUp->numberSeekerSpawn : 0;
    const int hiders = mapSetUp ? mapSetUp->numberHidderSpawn : 0;
    Deal(pool, seekers, seekerNames);
    Deal(pool, hiders, hiderNames);
    engine::Debug::Log("Assigned random players to seekers and hiders.");
}

void HideAndSeekController::EndGame(bool isWin) {
    const auto controller = shell::GameController::Instance();
    shell::Fennick_reskin::Player* player = controller ? controller->player.get() : nullptr;
    // Stops the player before the shared end-of-game handling runs.
    if (player) player->isCannotMove = true;
    GameBase::EndGame(isWin);
    if (player && player->conFetti) player->conFetti->Play();
}

void HideAndSeekController::GetAllName() {
    if (const auto manager = shell::GameManager::Instance())
        for (const shell::NameAiCollection& n : manager->rawNameAI.nameAiCollections)
            playerNames.push_back(n.name);
}

} // namespace HideAndSeek
