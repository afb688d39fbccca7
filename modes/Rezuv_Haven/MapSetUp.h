#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/routine/DelayedCall.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Rezuv_Haven {

// The town's set-up: a quarter second after its first frame it puts the player on the spawn marker,
// switches the ambient bots on (off on iOS) and starts the traffic, one car every 2 to 4 s up to 10.
class MapSetUp : public engine::Behaviour {
public:
    static constexpr float kInitializeDelay = 0.25f;                   // seconds of unscaled time
    static constexpr float kSpawnDelayMin = 2.f, kSpawnDelayMax = 4.f; // seconds of unscaled time
    static constexpr int maxCarCount = 10;

    std::vector<engine::Ref<engine::Transform>> listPosCarMove;
    std::vector<engine::Ref<engine::Transform>> listPosGardenMove;
    std::vector<engine::Ref<engine::GameObject>> spawnedCars;
    std::vector<engine::Ref<engine::GameObject>> BotGroup;
    int lastRandomPos = -1;
    int carCount = 0;
    engine::Ref<engine::Transform> posSpawnPlayer;

    void Start() override;
    // Every scheduled call of this set-up is cancelled, not run.
    void OnDisable() override;

    void Initialize();
    void RandomPos();
    void SpawnCar();
    // Ends the traffic: every spawned car back to the pool, a pending spawn cancelled; no more cars.
    void ReturnAllCarsToPool();

private:
    int DrawWaypoint() const;
    engine::DelayedCallHandle pendingSpawn_;
    bool trafficEnded_ = false;
};

} // namespace Rezuv_Haven
