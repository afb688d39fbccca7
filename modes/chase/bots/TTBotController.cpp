/*
 * Holds a chase bot's body and its place in the round: putting it on the mesh, choosing routes,
 * taking hits and dying. Init must succeed before StartBehavior, since it creates the
 * TTBotBehavior that makes the decisions; each tick is then passed on to it. The behaviour calls
 * back for routes and for the hide cooldown. Bots share the map's count of walkers per route,
 * which AssignNearestRoute raises and death lowers. Touching a monster starts the death sequence,
 * which ends by handing the object to the pool.
 */
#include "modes/chase/bots/TTBotController.h"

#include "modes/chase/ChaseText.h"
#include "modes/chase/MapTungTungController.h"
#include "modes/chase/bots/TTBotBehavior.h"

#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameManager.h"

#include "framework/core/WaitUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"

#include <limits>

namespace chase {
namespace {
constexpr float kPlaceRadius = 5;

// Lowers a route's count, dropping the entry at zero.
void Release(std::map<int, int>& counts, int index) {
    // A negative index means the bot has no route.
    if (index < 0) return;
    const auto it = counts.find(index);
    if (it == counts.end()) return;
    if (--it->second <= 0) counts.erase(it);
}
} // namespace

// Defined here, where TTBotBehavior is a complete type, as deleting it through a unique_ptr
// requires.
TTBotController::TTBotController() = default;
TTBotController::~TTBotController() = default;

// Guards the agent calls that need a place on the mesh. It is false while the bot hides or is
// dead, because those states disable the agent.
bool TTBotController::AgentUsable() const {
    return agent && agent->enabled() && agent->isOnNavMesh();
}

void TTBotController::Init() {
    const std::string& name = gameObject()->name;
    if (!agent || !animator) {
        engine::Debug::LogError("Bot " + name + ": Missing NavMeshAgent or Animator.");
        return;
    }
    // Kept off until the transform is on the mesh. If no mesh lies within 5 units it stays off,
    // and StartBehavior then does nothing.
    agent->SetEnabled(false);
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(transform()->position(), hit, kPlaceRadius,
                                         engine::NavMesh::AllAreas)) {
        engine::Debug::LogError("Bot {0}: Failed to place on NavMesh at position {1}.", name,
                                text::Vec(transform()->position()));
        return;
    }
    transform()->SetPosition(hit.position);
    agent->SetEnabled(true);
    agent->Warp(hit.position);
    agent->SetIsStopped(false);
    // Replaces any earlier behaviour; a delayed move still waiting looks up the new one through
    // the controller.
    behavior = std::make_unique<TTBotBehavior>(this);
    canHide = true;
    if (txtName)
        if (const auto manager = shell::GameManager::Instance())
            txtName->SetText(manager->GameConfig.GetRandomPlayerName());
}

void TTBotController::StartBehavior() {
    if (behavior && AgentUsable()) behavior->StartCalculating();
}

// Only records the route and leaves the map's shared counts alone, unlike AssignNearestRoute. Move
// picks it up the next time it reads CurrentRoute.
void TTBotController::SetRoute(Route* route, int routeIndex) {
    currentRoute = route;
    currentRouteIndex = routeIndex;
}

// Picks the route whose first waypoint is closest in a straight line, leaving out the current
// route and those already walked by two bots. For distances 8, 3 and 5 with two bots on route 1, a
// bot without a route gets route 2. On a tie the lower index wins.
void TTBotController::AssignNearestRoute() {
    const std::string& name = gameObject()->name;
    const auto map = MapTungTungController::Instance();
    if (!map || map->Routes().empty()) {
        engine::Debug::LogWarning("Bot " + name + ": No routes available to assign.");
        return;
    }
    std::map<int, int>& counts = map->RouteAssignments();
    const auto& routes = map->Routes();
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < static_cast<int>(routes.size()); ++i) {
        if (i == currentRouteIndex) continue;
        const Route* r = routes[i].get();
        if (!r || r->waypoints.empty() || !r->waypoints[0]) {
            engine::Debug::LogWarning("Bot {0}: Route {1} is invalid or has no waypoints.", name, i);
            continue;
        }
        const auto it = counts.find(i);
        if (it != counts.end() && it->second > 1) continue;
        const float d = engine::Distance(transform()->position(), r->waypoints[0]->position());
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    if (best < 0) {
        engine::Debug::LogWarning("Bot " + name + ": No valid route found to assign.");
        // The bot keeps its present route and its share in the count.
        return;
    }
    // Moves the bot's share from the old route to the new one, so it is counted once.
    Release(counts, currentRouteIndex);
    currentRoute = routes[best];
    currentRouteIndex = best;
    ++counts[best];
    engine::Debug::Log("Bot {0}: Assigned to nearest route {1} with distance {2}", name, best, bestDistance);
}

// Forgets the route without lowering the map's count, so a counted route has to be released first,
// as OnAIDied does. A dead bot stays in Die, because ChangeState refuses Idle.
void TTBotController::ResetAI() {
    const std::string& name = gameObject()->name;
    if (AgentUsable()) {
        agent->SetIsStopped(true);
        agent->ResetPath();
        agent->SetVelocity({0, 0, 0});
    } else {
        engine::Debug::LogWarning("Bot {0}: Cannot reset NavMeshAgent. Enabled={1}, OnNavMesh={2}", name,
                                  text::Bool(agent && agent->enabled()),
                                  text::Bool(agent && agent->isOnNavMesh()));
    }
    currentRoute = nullptr;
    currentRouteIndex = -1;
    canHide = true;
    if (behavior) behavior->ChangeState(shell::AiState::Idle);
    if (rb) {
        rb->SetVelocity({0, 0, 0});
        rb->SetAngularVelocity({0, 0, 0});
    }
    engine::Debug::Log("Bot {0}: ResetAI completed, State: {1}", name,
                       behavior ? AiStateName(behavior->CurrentState) : "No behavior");
}

void TTBotController::Die() {
    if (behavior) behavior->ChangeState(shell::AiState::Die);
    StartCoroutine(DeathRoutine());
    // Comes after the state change, since leaving Hide starts a cooldown that clears this flag.
    canHide = true;
}

engine::IEnumerator TTBotController::DeathRoutine() {
    if (animator) animator->Die();
    co_await framework::WaitUtils::Wait2Secs;
    OnAIDied();
}

void TTBotController::OnAIDied() {
    const auto map = MapTungTungController::Instance();
    // Must run before the index is cleared below, or the route would stay counted for a bot that
    // is gone.
    if (map) Release(map->RouteAssignments(), currentRouteIndex);
    currentRoute = nullptr;
    currentRouteIndex = -1;
    if (map) map->RegisterAIDeath(this, engine::Time::time());
    ResetAI();
    // Last, because the pool takes over the object here.
    if (const auto manager = shell::GameManager::Instance())
        manager->Pool.DestroyTTBotController(gameObject());
}

// Started when a hide ends. It runs on the controller, so it goes on while the bot changes states.
engine::IEnumerator TTBotController::ResetHideCooldown() {
    canHide = false;
    const float seconds = engine::Random::Range(5.f, 6.f);
    engine::Debug::Log("Bot {0}: Cannot hide for {1} seconds", gameObject()->name, seconds);
    co_await engine::WaitForSeconds(seconds);
    canHide = true;
    engine::Debug::Log("Bot " + gameObject()->name + ": Can hide again");
}

// Idle stops the walk. If GettingUp does not follow, Idle's timer returns the bot to Move after 2
// seconds, provided it has a route.
void TTBotController::GetKick() {
    if (behavior) behavior->ChangeState(shell::AiState::Idle);
}

// Move falls back to Idle by itself if the agent is unusable or there is no route. A dead bot
// ignores both calls.
void TTBotController::GettingUp() {
    if (behavior) behavior->ChangeState(shell::AiState::Move);
}

void TTBotController::OnTickableUpdated(float dt) {
    TickableBehaviour::OnTickableUpdated(dt);
    if (behavior) behavior->Update(dt);
}

void TTBotController::OnTriggerEnter(engine::Collider* other) {
    if (!other->gameObject()->CompareTag(shell::BuildConstants::Tags::Monster)) return;
    engine::Debug::Log("Bot " + gameObject()->name + " va chạm với Monster!");
    Die();
}

} // namespace chase
