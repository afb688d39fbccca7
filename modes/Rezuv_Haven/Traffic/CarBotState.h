#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class NavMeshAgent;
class Transform;
} // namespace engine

namespace Rezuv_Haven {

class CarBotState;

enum class CarStateEnum : std::uint8_t { None = 0, Idle = 1, Move = 2, Stop = 3 };

class CarState {
public:
    explicit CarState(CarBotState& owner);
    virtual ~CarState() = default;
    virtual void Enter() = 0;
    virtual void OnExcute() = 0;
    virtual void Exit() = 0;

protected:
    engine::Ref<CarBotState> carBotState;
};

// Shows a random body with its table speed and draws the next waypoint.
class CarIdleState final : public CarState {
public:
    using CarState::CarState;
    int randomIndex = 0;
    void Enter() override;
    void OnExcute() override;
    void Exit() override {}
};

// Drives to a waypoint other than the one just drawn.
class CarMoveState final : public CarState {
public:
    using CarState::CarState;
    void Enter() override;
    void OnExcute() override;
    void Exit() override {}
};

// At a waypoint: everything reset, then idle at once.
class CarStopState final : public CarState {
public:
    using CarState::CarState;
    void Enter() override;
    void OnExcute() override {}
    void Exit() override {}
};

// A traffic car from the pool: it drives from waypoint to waypoint of the town's set-up on the navigation
// mesh, taking a new body and that body's speed at every stop.
class CarBotState : public engine::Behaviour {
public:
    static constexpr float kArrivedAxis = 0.5f; // metres on each horizontal axis
    static constexpr float kArrived = 1.f;      // metres straight

    CarState* carState = nullptr;
    std::unique_ptr<CarState> idleState, moveState, stopState;
    engine::Ref<engine::NavMeshAgent> navAgent;
    engine::Ref<engine::Transform> currentTarget;
    std::vector<engine::Ref<engine::GameObject>> listCarRandom;
    CarStateEnum carStateEnum = CarStateEnum::None;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ResetState();
    void ChangeState(CarState* state);
    // Shows body `index` alone (none for an index outside the list).
    void ShowBody(int index);
    // A car waypoint drawn uniformly, never `excluded` nor the one the car stands at (where it would
    // arrive at once); with no such waypoint (fewer than three), `excluded`, else the first.
    engine::Transform* DrawWaypoint(engine::Transform* excluded) const;
    // Back to the pool, out of the town's list of spawned cars.
    void ReturnToPool();

    // How many traffic cars are enabled now, anywhere.
    static int ActiveCount();
};

} // namespace Rezuv_Haven
