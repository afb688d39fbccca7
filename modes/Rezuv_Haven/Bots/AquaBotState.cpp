/*
 * Holds the bot's five states and runs the current one: Start enters idle, Update calls it each
 * frame, and ChangeState swaps it. The helpers below serve the states, and do nothing or report
 * failure when the agent, animator or target they need is missing.
 */
#include "modes/Rezuv_Haven/Bots/AquaBotState.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>

namespace Rezuv_Haven {

AquaBotState::AquaBotState()
    : idleState(std::make_unique<AquaBotIdle>(*this)), moveState(std::make_unique<AquaBotMove>(*this)),
      swimMoveState(std::make_unique<AquaBotSwimming>(*this)),
      swimStopState(std::make_unique<AquaBotStopSwimming>(*this)),
      jumpState(std::make_unique<AquaBotJump>(*this)) {}

AquaBotState::~AquaBotState() = default;

void AquaBotState::Start() {
    ChangeState(idleState.get());
}

void AquaBotState::Update() {
    if (aquaState) aquaState->OnExcute();
}

void AquaBotState::ChangeState(AquaBot* state) {
    if (aquaState) aquaState->Exit();
    // Stored before Enter, so that a state which changes again inside its Enter is left through
    // its own Exit.
    aquaState = state;
    if (aquaState) aquaState->Enter();
}

void AquaBotState::SetSpeedNavmesh(float speed) {
    if (agent) agent->speed = speed;
}

void AquaBotState::SetBool(int id, bool on) const {
    if (animator) animator->SetBool(id, on);
}

void AquaBotState::SetSwimLayer(float weight) const {
    // Layer 5 counts from zero, so the animator needs at least six layers.
    if (animator && animator->layerCount() > kSwimLayer) animator->SetLayerWeight(kSwimLayer, weight);
}

bool AquaBotState::HeadForTarget() const {
    engine::NavMeshAgent* a = agent.get();
    if (!a || !a->isActiveAndEnabled() || !a->isOnNavMesh() || !currentTarget) return false;
    const engine::Vector3 goal = currentTarget->position();
    // A bot at height 2 with its target at (5, 0, 7) is sent to (5, 2, 7).
    a->SetDestination({goal.x, transform()->position().y, goal.z});
    return true;
}

// Horizontal: the water points lie on the lake's surface, the land points on the ground.
float AquaBotState::DistanceToTarget() const {
    // Infinity keeps a bot without a target from counting as arrived under a finite reach limit.
    if (!currentTarget) return engine::Mathf::Infinity;
    engine::Vector3 d = currentTarget->position() - transform()->position();
    d.y = 0;
    return engine::Magnitude(d);
}

bool AquaBotState::TargetIs(const std::vector<engine::Ref<engine::Transform>>& points) const {
    return currentTarget && std::find(points.begin(), points.end(), currentTarget) != points.end();
}

} // namespace Rezuv_Haven
