/*
 * Drives pooled traffic cars between the town's waypoints with a three-state machine. Idle picks a
 * body, its speed and a first waypoint; move draws another one and steers the navigation agent to
 * it; stop clears everything and passes straight on to idle. Update runs the current state, and
 * ChangeState is the way from one to the next. The waypoints and the list of spawned cars belong
 * to the MapSetUp reached through the mode's controller.
 */
#include "modes/Rezuv_Haven/Traffic/CarBotState.h"

#include "modes/Rezuv_Haven/MapSetUp.h"
#include "modes/Rezuv_Haven/RezuvHavenController.h"
#include "modes/Rezuv_Haven/Traffic/RawDataCarData.h"

#include "shell/manager/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

namespace Rezuv_Haven {
namespace {

// Shared by all cars: OnEnable adds one and OnDisable takes one away, so the two must stay paired.
int activeCars = 0;

MapSetUp* TownSetUp() {
    const auto controller = RezuvHavenController::Instance();
    return controller ? controller->mapSetUp.get() : nullptr;
}

// Either test is enough. The first ignores height: 0.4 m off on both axes counts even 3 m below
// the point. The second is a straight distance: 0.8 m off along x alone fails the first test but
// passes this one.
bool Arrived(const engine::Vector3& at, const engine::Vector3& to) {
    return (std::abs(at.x - to.x) < CarBotState::kArrivedAxis && std::abs(at.z - to.z) < CarBotState::kArrivedAxis) ||
           engine::Distance(at, to) < CarBotState::kArrived;
}

bool AgentOnMesh(const engine::NavMeshAgent* agent) {
    return agent && agent->isActiveAndEnabled() && agent->isOnNavMesh();
}

} // namespace

CarState::CarState(CarBotState& owner) : carBotState(&owner) {}

// --- states

void CarIdleState::Enter() {
    CarBotState& car = *carBotState;
    car.carStateEnum = CarStateEnum::Idle;
    // The same index picks the body and its row in the speed table. A body beyond the table's end
    // leaves the agent's speed as it was.
    randomIndex =
        car.listCarRandom.empty() ? 0 : engine::Random::Range(0, static_cast<int>(car.listCarRandom.size()));
    car.ShowBody(randomIndex);
    if (car.navAgent) {
        car.navAgent->SetEnabled(false);
        const auto& rows = RawDataCarData::Shared().rawDataCars;
        if (randomIndex < static_cast<int>(rows.size())) car.navAgent->speed = rows[randomIndex].Speed;
    }
    car.currentTarget = car.DrawWaypoint(nullptr);
}

void CarIdleState::OnExcute() {
    CarBotState& car = *carBotState;
    if (car.currentTarget) car.ChangeState(car.moveState.get());
}

void CarMoveState::Enter() {
    CarBotState& car = *carBotState;
    car.carStateEnum = CarStateEnum::Move;
    if (car.navAgent) car.navAgent->SetEnabled(true);
    // Leaves out the waypoint idle has just drawn as well as the car's own spot. With waypoints A,
    // B and C and the car at C, idle may draw A, and the car then drives to B.
    car.currentTarget = car.DrawWaypoint(car.currentTarget.get());
}

void CarMoveState::OnExcute() {
    CarBotState& car = *carBotState;
    const engine::Transform* target = car.currentTarget.get();
    if (!target) {
        car.ReturnToPool();
        return;
    }
    const engine::Vector3 at = car.transform()->position();
    const engine::Vector3 to = target->position();
    // Tested before the agent is checked, so a car already at its waypoint moves on even if its
    // agent is off the mesh.
    if (std::abs(at.x - to.x) < CarBotState::kArrivedAxis &&
        std::abs(at.z - to.z) < CarBotState::kArrivedAxis) {
        car.ChangeState(car.stopState.get());
        return;
    }
    if (!AgentOnMesh(car.navAgent.get())) return;
    // The car's own height replaces the waypoint's, so a marker set above or below the road does
    // not lift the destination off it.
    car.navAgent->SetDestination({to.x, at.y, to.z});
    if (engine::Distance(at, to) < CarBotState::kArrived) car.ChangeState(car.stopState.get());
}

void CarStopState::Enter() {
    CarBotState& car = *carBotState;
    car.carStateEnum = CarStateEnum::Stop;
    car.ShowBody(-1);
    car.currentTarget = {};
    if (AgentOnMesh(car.navAgent.get())) car.navAgent->ResetPath();
    car.ResetState();
    // Must stay last: the call enters idle at once, which picks a new body and target that any
    // later line would disturb.
    car.ChangeState(car.idleState.get());
}

// --- the car

int CarBotState::ActiveCount() {
    return activeCars;
}

void CarBotState::OnEnable() {
    ++activeCars;
    idleState = std::make_unique<CarIdleState>(*this);
    moveState = std::make_unique<CarMoveState>(*this);
    stopState = std::make_unique<CarStopState>(*this);
    // The three assignments above have just freed the states of an earlier use. Clearing the
    // pointer keeps ChangeState from calling Exit on one of them.
    carState = nullptr;
    ChangeState(idleState.get());
}

void CarBotState::OnDisable() {
    --activeCars;
    if (carState) carState->Exit();
}

void CarBotState::Update() {
    if (carState) carState->OnExcute();
}

void CarBotState::ChangeState(CarState* state) {
    if (carState) carState->Exit();
    // Set before Enter, because Enter may itself change state, as stop does. The nested call then
    // leaves idle in place, and nothing here overwrites it afterwards.
    carState = state;
    if (carState) carState->Enter();
}

void CarBotState::ResetState() {
    if (AgentOnMesh(navAgent.get())) navAgent->ResetPath();
    ShowBody(-1);
}

void CarBotState::ShowBody(int index) {
    // An index of -1 matches no body and so hides them all.
    for (std::size_t i = 0; i < listCarRandom.size(); ++i)
        if (listCarRandom[i]) listCarRandom[i]->SetActive(static_cast<int>(i) == index);
}

engine::Transform* CarBotState::DrawWaypoint(engine::Transform* excluded) const {
    const MapSetUp* setUp = TownSetUp();
    if (!setUp || setUp->listPosCarMove.empty()) return nullptr;
    const auto& points = setUp->listPosCarMove;
    const engine::Vector3 here = transform()->position();
    // The car's own spot is where it would arrive at once: the agent sets it down beside the exact
    // point, so an exact match would let it head for the waypoint it stands on.
    const auto allowed = [&](const engine::Ref<engine::Transform>& p) {
        return p && p.get() != excluded && !Arrived(here, p->position());
    };
    if (std::none_of(points.begin(), points.end(), allowed)) {
        // Too few waypoints to leave both out: the excluded one, so the car still drives somewhere.
        if (excluded) return excluded;
        for (const auto& p : points)
            if (p) return p.get();
        return nullptr;
    }
    const int count = static_cast<int>(points.size());
    int index = engine::Random::Range(0, count);
    // Drawing again until a point is allowed keeps the choice even among the allowed ones. The
    // loop can end only because the check above has found at least one.
    while (!allowed(points[static_cast<std::size_t>(index)]))
        index = engine::Random::Range(0, count);
    return points[static_cast<std::size_t>(index)].get();
}

void CarBotState::ReturnToPool() {
    // Taken off the town's list before the object goes to the pool, so the list does not hold on
    // to a returned car. Entries whose object is gone are dropped in the same pass.
    if (MapSetUp* setUp = TownSetUp())
        std::erase_if(setUp->spawnedCars, [this](const engine::Ref<engine::GameObject>& go) {
            return !go || go.get() == gameObject();
        });
    if (const auto manager = shell::GameManager::Instance()) manager->Pool.DestroyCarBotState(gameObject());
}

} // namespace Rezuv_Haven
