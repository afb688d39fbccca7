/*
 * Prepares the town after a short delay, then runs the traffic as a chain of delayed calls.
 * RandomPos schedules one SpawnCar, which places a pooled car and calls RandomPos again until
 * carCount reaches maxCarCount. The calls are tied to this object, so OnDisable can kill them
 * together. ReturnAllCarsToPool ends the chain for good through trafficEnded_, which both spawning
 * methods check.
 */
#include "modes/Rezuv_Haven/MapSetUp.h"

#include "modes/Rezuv_Haven/HavenParts.h"
#include "modes/Rezuv_Haven/RezuvHavenController.h"
#include "modes/Rezuv_Haven/Traffic/CarBotState.h"

#include "shell/manager/GameManager.h"
#include "shell/player/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/routine/DelayedCall.h"

namespace Rezuv_Haven {

void MapSetUp::Start() {
    engine::DelayedCall::After(
        this, kInitializeDelay, [this] { Initialize(); }, true);
}

void MapSetUp::OnDisable() {
    engine::DelayedCall::KillAll(this);
}

void MapSetUp::Initialize() {
    if (const auto controller = RezuvHavenController::Instance()) controller->mapSetUp = this;
    // The marker's local position, taken as a world position.
    if (shell::Fennick_reskin::Player* player = SharedPlayer(); player && posSpawnPlayer)
        player->transform()->SetPosition(posSpawnPlayer->localPosition());
    if (listPosCarMove.empty()) {
        engine::Debug::LogError("listPosCarMove is empty!");
        return;
    }
    const auto manager = shell::GameManager::Instance();
    // A missing manager counts as not iOS, so the bots are switched on.
    const bool ios = manager && manager->GameConfig.IsIos;
    for (const engine::Ref<engine::GameObject>& bot : BotGroup)
        if (bot) bot->SetActive(!ios);
    if (!ios) RandomPos();
}

void MapSetUp::RandomPos() {
    if (carCount >= maxCarCount || trafficEnded_) return;
    const float delay = engine::Random::Range(kSpawnDelayMin, kSpawnDelayMax);
    pendingSpawn_ = engine::DelayedCall::After(
        this, delay, [this] { SpawnCar(); }, true);
}

// Never the waypoint of the car before; a single waypoint is reused.
int MapSetUp::DrawWaypoint() const {
    const int count = static_cast<int>(listPosCarMove.size());
    // With a single waypoint the loop below would never end once lastRandomPos is 0.
    if (count == 1) return 0;
    int index = engine::Random::Range(0, count);
    // Draws again until the index differs: with 3 waypoints and lastRandomPos 1, only 0 or 2 gets
    // out. The first draw is accepted at once, because lastRandomPos starts at -1. The list must
    // not be empty, which SpawnCar checks first.
    while (index == lastRandomPos)
        index = engine::Random::Range(0, count);
    return index;
}

void MapSetUp::SpawnCar() {
    if (listPosCarMove.empty() || trafficEnded_) return;
    lastRandomPos = DrawWaypoint();
    const auto manager = shell::GameManager::Instance();
    engine::GameObject* car = manager ? manager->Pool.InstantiateCarBotState() : nullptr;
    if (car)
        if (engine::Transform* at = listPosCarMove[lastRandomPos].get()) {
            car->transform()->SetLocalPosition(at->position());
            car->transform()->SetLocalRotation(at->rotation());
        }
    // Counted even when the pool gave no car, so the chain ends after a fixed number of turns
    // whatever the pool returns.
    ++carCount;
    if (car) spawnedCars.push_back(car);
    RandomPos();
}

void MapSetUp::ReturnAllCarsToPool() {
    // Left before the unload: a spawn still pending would drop a car into the hub's pool.
    trafficEnded_ = true;
    engine::DelayedCall::Kill(pendingSpawn_);
    const auto manager = shell::GameManager::Instance();
    for (const engine::Ref<engine::GameObject>& car : spawnedCars) {
        if (!car) continue;
        // The traffic state is reset while the car is still ours, before the pool takes it back.
        if (auto* traffic = car->GetComponent<CarBotState>()) traffic->ResetState();
        if (manager) manager->Pool.DestroyCarBotState(car.get());
    }
    // Emptied so that a second call does not return the same cars twice.
    spawnedCars.clear();
}

} // namespace Rezuv_Haven
