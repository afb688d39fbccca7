/*
 * Records the running mode, creates the shared player and the camera rig when they are missing,
 * and draws lists of distinct random numbers. An existing player or rig is kept, so LoadGame can
 * be called again for each mode.
 */
#include "shell/manager/GameController.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/manager/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"

#include <algorithm>

namespace shell {

void GameController::LoadGame(shell::GameType gameType) {
    // Set before the manager check, so the mode is recorded even when nothing can be created.
    GameType = gameType;
    const engine::Ref<GameManager> manager = GameManager::Instance();
    if (!manager) {
        engine::Debug::LogError("GameManager.Instance is null");
        return;
    }
    if (!player) {
        if (engine::GameObject* go = engine::Instantiate(manager->Pool.player))
            player = go->GetComponent<Fennick_reskin::Player>();
        if (!player)
            engine::Debug::LogError("The pool's player template '{0}' has no Player", manager->Pool.player);
    }
    // The rig registers itself as FollowPlayer's instance; no reference is kept here.
    if (!FollowPlayer::Instance()) engine::Instantiate(manager->Pool.followPlayer);
}

std::vector<int> GameController::GetListUnduplicated(int count, int range) const {
    // Without this cut the loop below would never end. A call with count 5 and range 3 logs an
    // error and returns 0, 1 and 2 in some order; a negative range gives an empty list.
    if (count > range) {
        engine::Debug::LogError("GetListUnduplicated: {0} distinct values cannot come from {1}", count,
                                range);
        count = std::max(range, 0);
    }
    std::vector<int> values;
    values.reserve(static_cast<std::size_t>(std::max(count, 0)));
    while (static_cast<int>(values.size()) < count) {
        const int v = engine::Random::Range(0, range);
        // A repeated value is dropped and drawn again, so a count close to a large range needs
        // many draws.
        if (std::find(values.begin(), values.end(), v) == values.end()) values.push_back(v);
    }
    return values;
}

} // namespace shell
