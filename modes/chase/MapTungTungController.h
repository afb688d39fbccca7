#pragma once
#include "modes/chase/bots/Route.h"

#include "shell/datas/MonsterType.h"
#include "shell/manager/GameBase.h"
#include "shell/player/BoosterType.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace chase {

class Booster;
class HideObject;
class MonsterController;
class TTBotController;
namespace Talvenor {
class FirstPersonController;
}

// The round controller of a chase map ("TTH_Map" + n): prepares the round when its scene starts, keeps
// the map populated (boosters, ten bots on routes, the roster's three monsters and a further one every
// TimeMonsterSpawn seconds), owns the lists the monsters and bots query, and empties the map when its
// scene goes away. A round has no win: it runs on behind the results until the scene unloads.
class MapTungTungController : public shell::GameBase<MapTungTungController> {
public:
    static constexpr framework::SingletonAttribute singletonAttribute{"MapTungTungController", false};
    using MonsterType = shell::MonsterType;

    MapTungTungController();

    // --- authored
    int initialBoosterCount = 10;
    int initialAICount = 10;
    float TimeMonsterSpawn = 0; // seconds between two periodic monsters
    std::vector<engine::Ref<engine::Transform>> boosterTransforms;
    std::vector<engine::Ref<engine::Transform>> respawnTransforms;
    std::vector<engine::Ref<engine::Transform>> monsterTransforms;
    std::vector<engine::Ref<Route>> routes;
    std::vector<engine::Ref<HideObject>> hideObjects;
    engine::Ref<engine::Transform> playerStartPos;

    engine::Ref<Talvenor::FirstPersonController> playerController;
    std::vector<engine::Ref<TTBotController>> activeAIs;
    std::vector<std::pair<engine::Ref<TTBotController>, float>> deadAIs; // bot, time of death
    std::map<int, int> routeAssignments;                                 // route index -> bots on it
    float respawnDelay = 10;
    std::vector<engine::Ref<engine::Transform>> potentialTargets;
    std::vector<engine::Ref<MonsterController>> activeMonsters;
    bool _isGameStarted = false;
    std::vector<std::pair<engine::Ref<MonsterController>, float>> deadMonsters;
    float monsterRespawnDelay = 5;
    std::vector<engine::Ref<Booster>> activeBoosters;
    bool isSpawning = false;
    std::optional<MonsterType> forcedMonsterType;

    const std::string& NameCurrentScene() const { return nameCurrentScene_; }

    void SetInfo() override;
    void LoadGame() override;
    // Hides the base's step: a call through the base runs the empty one.
    void StartGame();

    void RegisterMonster(MonsterController* monster);
    void UnregisterMonster(MonsterController* monster);
    void RegisterMonsterDeath(MonsterController* monster, MonsterType monsterType, float deathTime);
    void RegisterAIDeath(TTBotController* ai, float deathTime);
    void AssignRoute(TTBotController* ai);
    std::map<int, int>& RouteAssignments() { return routeAssignments; }
    const std::vector<engine::Ref<Route>>& Routes() const { return routes; }
    std::vector<engine::Ref<engine::Transform>> GetPotentialTargets() const { return potentialTargets; }
    const std::vector<engine::Ref<engine::Transform>>& PotentialTargets() const { return potentialTargets; }
    std::vector<engine::Ref<HideObject>> GetHideObjects() const { return hideObjects; }
    void SetTargetHidden(engine::Transform* target, bool isHidden);
    void SetNextGameMonster(MonsterType monsterType) { forcedMonsterType = monsterType; }
    void UnregisterBooster(Booster* booster);
    void ClearMapEntities();

    // A spawn point no entity stands within 1.0 of, drawn uniformly from the free ones; null when none.
    template <class T>
    static engine::Transform*
    GetUnoccupiedSpawnPoint(const std::vector<engine::Ref<engine::Transform>>& points,
                            const std::vector<engine::Ref<T>>& activeEntities);

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SpawnInitialBoosters();
    void SpawnBoosterAtRandomTransform();
    Booster* SpawnBooster(const engine::Vector3& position);
    engine::IEnumerator SpawnInitialAIs();
    TTBotController* SpawnAI(const engine::Vector3& position);
    void RespawnAI(TTBotController* ai);
    void ActivateBotLater(TTBotController* bot, engine::Ref<engine::Transform> usedPoint,
                          std::vector<engine::Ref<engine::Transform>>* candidates);
    void UpdatePotentialTargets();
    bool IsTransformHidden(const engine::Transform* target) const;
    void SpawnInitialMonsters();
    engine::IEnumerator PeriodicMonsterSpawn();
    void ResetMonsterState(MonsterController* monster);
    void StartMonster(MonsterController* monster);
    void RespawnMonster(MonsterController* monster);
    std::vector<MonsterType> GetUnlockedMonsterTypes() const;
    std::vector<MonsterType> GetAvailableMonsterTypes(const std::vector<MonsterType>& unlocked) const;
    std::vector<MonsterType> GetAvailableMonsters() const;
    engine::IEnumerator SetPositionPlayer();

    std::string nameCurrentScene_;
    std::vector<engine::Ref<engine::Transform>> botCandidates_; // the start's bot points still unused
};

} // namespace chase
