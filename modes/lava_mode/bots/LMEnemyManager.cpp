/*
 * Spawns the bots of a lava map one by one, gives each a path and keeps the list of those still
 * racing. StartSpawn runs SpawnEnemy as a coroutine on the caller's behaviour, and each turn
 * readies a pooled bot, places it and lists it. The group calls walk the copy that LiveEnemies
 * returns, because a bot leaving the race calls Remove and changes the list meanwhile.
 */
#include "modes/lava_mode/bots/LMEnemyManager.h"

#include "modes/lava_mode/bots/LMEnemy.h"
#include "modes/lava_mode/data/LMConfig.h"

#include "shell/manager/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace lava_mode::LavaMode {

void LMEnemyManager::Awake() {
    _totalEnemy = LMConfig::Current().TotalEnemy();
}

void LMEnemyManager::StartSpawn(engine::Behaviour* owner) {
    if (owner) owner->StartCoroutine(SpawnEnemy());
}

engine::IEnumerator LMEnemyManager::SpawnEnemy() {
    // The coroutine is hosted by the owner, not by this object, so after each wait it checks that
    // the manager still exists.
    engine::Ref<LMEnemyManager> self(this);
    std::size_t indexCorrect = 0, indexWrong = 0;
    for (int i = 0; i < _totalEnemy; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (at >= _listSpawnEnemyPoint.size() || !_listSpawnEnemyPoint[at]) {
            engine::Debug::LogError("LMEnemyManager on {0}: {1} spawn points for {2} bots; spawning stops",
                                    mapName, _listSpawnEnemyPoint.size(), _totalEnemy);
            co_return;
        }
        // Each path is given out once. With two correct paths, after both are taken the remaining
        // bots get wrong ones; only a wrong list as long as the bot count covers every draw.
        const bool correct = indexCorrect < _listPathCorrect.size() && engine::Random::Range(0, 2) == 0;
        if (!correct && indexWrong >= _listPathWrong.size()) {
            engine::Debug::LogError(
                "LMEnemyManager on {0}: the {1} wrong paths ran out at bot {2}; spawning stops", mapName,
                _listPathWrong.size(), i);
            co_return;
        }
        const auto gm = shell::GameManager::Instance();
        LMEnemy* enemy = gm ? gm->Pool.InstantiateEnemy<LMEnemy>() : nullptr;
        if (!enemy) {
            engine::Debug::LogError("LMEnemyManager on {0}: the pool gave no racer; spawning stops", mapName);
            co_return;
        }
        engine::Transform* point = _listSpawnEnemyPoint[at].get();
        enemy->Initiate();
        // Off before the bot is moved, and left off here; SetAgentOn seats it later.
        if (enemy->Agent()) enemy->Agent()->SetEnabled(false);
        enemy->transform()->SetPositionAndRotation(point->position(), point->rotation());
        if (enemy->Rigi()) {
            enemy->Rigi()->SetIsKinematic(false);
            // A pooled bot must not carry over the speed of its last life.
            enemy->Rigi()->SetVelocity({0, 0, 0});
        }
        enemy->SetManager(this);
        _listEnemy.emplace_back(enemy);
        enemy->SetPath(correct ? _listPathCorrect[indexCorrect++] : _listPathWrong[indexWrong++]);
        co_await engine::WaitForSeconds(kSpawnInterval);
        if (!self) co_return;
    }
}

std::vector<engine::Ref<LMEnemy>> LMEnemyManager::LiveEnemies() {
    // Prunes the member list itself, so the copy returned holds no dead bots.
    std::erase_if(_listEnemy, [](const engine::Ref<LMEnemy>& e) { return !e || e->IsDead(); });
    return _listEnemy;
}

void LMEnemyManager::EnemiesFindPath() {
    for (const engine::Ref<LMEnemy>& e : LiveEnemies())
        if (e) e->FindPath();
}

void LMEnemyManager::EnemyWin() {
    for (const engine::Ref<LMEnemy>& e : LiveEnemies())
        if (e) e->Win();
}

void LMEnemyManager::DestroyAllEnemy() {
    // Each death takes its bot out of the list, so walk a copy.
    for (const engine::Ref<LMEnemy>& e : LiveEnemies())
        if (e) e->Death();
    _listEnemy.clear();
}

void LMEnemyManager::Remove(LMEnemy* enemy) {
    std::erase_if(_listEnemy, [enemy](const engine::Ref<LMEnemy>& e) { return !e || e.get() == enemy; });
}

namespace {
// Makes the children of parent i, in order, path i. A null parent keeps its index: with the second
// of three null, path 1 stays empty and the third parent still fills path 2. Children are
// appended, so a second call lengthens the paths.
void AddChildren(const std::vector<engine::Ref<engine::Transform>>& parents,
                 std::vector<LMEnemyManager::Path>& paths) {
    for (std::size_t i = 0; i < parents.size(); ++i) {
        if (!parents[i]) continue;
        if (paths.size() <= i) paths.resize(i + 1);
        for (int c = 0; c < parents[i]->childCount(); ++c)
            paths[i].emplace_back(parents[i]->GetChild(c));
    }
}
} // namespace

// This and AddPointWrong read the same _listParentPoint, so it has to hold the parents of the
// matching kind at each call.
void LMEnemyManager::AddPointCorrect() {
    AddChildren(_listParentPoint, _listPathCorrect);
}

void LMEnemyManager::AddPointWrong() {
    AddChildren(_listParentPoint, _listPathWrong);
}

} // namespace lava_mode::LavaMode
