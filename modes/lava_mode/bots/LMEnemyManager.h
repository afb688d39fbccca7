#pragma once
#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace lava_mode::LavaMode {

class LMEnemy;

// The racer spawner of a map: ten bots from the pool during the start countdown, each on a correct path
// (climbing to safety) or a wrong one (ending on the floor).
class LMEnemyManager : public engine::Behaviour {
public:
    using Path = std::vector<engine::Ref<engine::Transform>>;

    // --- authored
    std::vector<engine::Ref<engine::Transform>> _listSpawnEnemyPoint;
    std::vector<Path> _listPathCorrect;
    std::vector<Path> _listPathWrong;
    std::vector<engine::Ref<engine::Transform>> _listParentPoint;
    int _totalEnemy = 10;
    std::string mapName; // for the messages

    static constexpr float kSpawnInterval = 0.3f; // s

    void Awake() override;

    const std::vector<engine::Ref<LMEnemy>>& ListEnemy() const { return _listEnemy; }

    // Starts SpawnEnemy as a routine of `owner` (the round controller).
    void StartSpawn(engine::Behaviour* owner);
    engine::IEnumerator SpawnEnemy();
    void EnemiesFindPath();
    void EnemyWin();
    void DestroyAllEnemy();
    void AddPointCorrect();
    void AddPointWrong();

    // A bot that died leaves the list.
    void Remove(LMEnemy* enemy);

private:
    std::vector<engine::Ref<LMEnemy>> LiveEnemies();
    std::vector<engine::Ref<LMEnemy>> _listEnemy;
};

} // namespace lava_mode::LavaMode
