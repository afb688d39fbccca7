/*
 * Keeps the course supplied with pooled runners while the player makes progress. A coroutine
 * spawns one runner at a time for the saved level, from that level's checkpoint towards one kAhead
 * further on. The list holds the runners now out; they leave it through RemoveAlly when they give
 * themselves back, and disabling the manager returns the rest.
 */
#include "modes/skarrow/bots/SkarrowEnemyManager.h"

#include "modes/skarrow/SkarrowCheckpoint.h"
#include "modes/skarrow/SkarrowStageManager.h"
#include "modes/skarrow/bots/AllyParkourRunner.h"

#include "shell/manager/GameManager.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace skarrow {

void SkarrowEnemyManager::Start() {
    StartCoroutine(Spawn());
}

engine::IEnumerator SkarrowEnemyManager::Spawn() {
    _allyParkourRunners.clear();
    co_await engine::WaitForSeconds(kFirstWait);
    const engine::Ref<SkarrowEnemyManager> self(this);
    while (self) {
        const auto manager = shell::GameManager::Instance();
        // Read anew each round, so new runners start where the player has got to.
        const int level =
            manager && manager->PlayerProfile ? manager->PlayerProfile->SkarrowProfile.Level : 0;
        SpawnFor(level);
        co_await engine::WaitForSeconds(deltaTimeSpawnEnemy);
    }
}

AllyParkourRunner* SkarrowEnemyManager::SpawnFor(int level) {
    if (level > maxLevel) return nullptr;
    const auto stages = SkarrowStageManager::Instance();
    const auto manager = shell::GameManager::Instance();
    if (!stages || !manager) return nullptr;
    SkarrowCheckpoint* from = stages->GetCheckpoint(level);
    SkarrowCheckpoint* to = stages->GetCheckpoint(level + kAhead);
    // Both ends are checked before the pool is asked, so no runner is taken out without a route.
    // Near the end of the course, where nothing lies kAhead further on, spawning stops.
    if (!from || !to) return nullptr;
    auto* runner = manager->Pool.InstantiateAllyParkourRunner<AllyParkourRunner>();
    if (!runner) return nullptr;
    // The position comes first, because SetInfo creates the agent at the place where the runner
    // stands.
    runner->transform()->SetPosition(from->GetPoint());
    runner->SetInfo(to->GetPoint());
    _allyParkourRunners.emplace_back(runner);
    return runner;
}

void SkarrowEnemyManager::RemoveAlly(AllyParkourRunner* ally) {
    // References to runners that no longer exist are swept out as well.
    std::erase_if(_allyParkourRunners,
                  [ally](const engine::Ref<AllyParkourRunner>& r) { return !r || r.get() == ally; });
}

void SkarrowEnemyManager::ReturnAll() {
    // A copy: each runner takes itself off the list as it goes.
    const std::vector<engine::Ref<AllyParkourRunner>> copy = _allyParkourRunners;
    for (const engine::Ref<AllyParkourRunner>& r : copy)
        if (r) r->DestroyAlly();
}

void SkarrowEnemyManager::OnDisable() {
    if (_allyParkourRunners.empty()) return;
    ReturnAll();
    // Runners reach RemoveAlly through the controller, which may already be gone, and those marked
    // isDontDestroy refuse to go, so entries can be left over.
    _allyParkourRunners.clear();
}

void SkarrowEnemyManager::DestroyBot() {
    ReturnAll();
}

} // namespace skarrow
