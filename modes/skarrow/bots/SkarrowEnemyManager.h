#pragma once
#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

#include <vector>

namespace skarrow {

class AllyParkourRunner;

// Releases an ally runner from the pool every `deltaTimeSpawnEnemy` seconds near the saved checkpoint,
// bound for the checkpoint five on, while the save is at most `maxLevel`. Lives in the course scene; its
// runners go back to the pool when it goes.
class SkarrowEnemyManager : public engine::Behaviour {
public:
    float deltaTimeSpawnEnemy = 6; // seconds, authored
    int maxLevel = 5;              // authored
    std::vector<engine::Ref<AllyParkourRunner>> _allyParkourRunners;

    static constexpr int kAhead = 5; // checkpoints between a runner's start and its goal
    static constexpr float kFirstWait = 1;

    void Start() override;
    void OnDisable() override;

    void RemoveAlly(AllyParkourRunner* ally);
    void DestroyBot();
    // One spawn step for the saved level L: a runner from checkpoint L to L + 5 when both exist and L is
    // at most maxLevel. The runner, or none.
    AllyParkourRunner* SpawnFor(int level);

private:
    engine::IEnumerator Spawn();
    void ReturnAll();
};

} // namespace skarrow
