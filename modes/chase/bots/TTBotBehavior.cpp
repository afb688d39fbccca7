/*
 * Drives a chase bot between idling, walking a route, jumping, hiding and dying. TTBotBehavior
 * owns the state machine, and its state actions work on the controller's agent, rigidbody,
 * animator and route. The active state asks for the next one through ChangeState, which records
 * the target before the old state exits, so exit code can see where the bot is heading. The usual
 * loop is Idle picking a route, then Move following its waypoints while rolling for hiding,
 * pushing and jumping. Death ends that loop until StartCalculating runs again.
 */
#include "modes/chase/bots/TTBotBehavior.h"

#include "modes/chase/ChaseText.h"
#include "modes/chase/bots/TTBotController.h"
#include "modes/chase/props/HideObject.h"
#include "modes/chase/props/PushableObject.h"

#include "shell/datas/BuildConstants.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <array>

namespace chase {
namespace {
using shell::AiState;
using shell::FSMTranstion;
namespace Layers = shell::BuildConstants::Layers;

constexpr float kSampleRadius = 5;
constexpr float kArriveDistance = 0.5f;
constexpr float kHideSearchRadius = 4;
// Wider than Move's search, so a place found 4 units away is still in reach when the hide state
// searches again on entry.
constexpr float kHideEnterRadius = 5;
constexpr float kPushSearchRadius = 3;
constexpr float kHideChance = 0.5f;
constexpr float kPushChance = 0.25f;
constexpr float kHideCooldownSeconds = 10;

int Id(AiState s) {
    return static_cast<int>(s);
}
int Ev(FSMTranstion t) {
    return static_cast<int>(t);
}
float Now() {
    return engine::Time::time();
}

// Finds walkable ground within kSampleRadius of a point. On failure `out` is left as it was, so
// callers must test the result before using it.
bool Sample(const engine::Vector3& near, engine::Vector3& out) {
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(near, hit, kSampleRadius, engine::NavMesh::AllAreas)) return false;
    out = hit.position;
    return true;
}

// The first hiding place in the overlap's order on "ObjMorph" within `radius` that is free.
HideObject* FreeHidingPlace(const engine::Vector3& at, float radius) {
    // Room for 16 colliders; in a denser spot the rest are not looked at. Only the first n entries
    // are filled.
    std::array<engine::Collider*, 16> hits{};
    const int n = engine::Physics::OverlapSphereNonAlloc(at, radius, hits, Layers::ObjMorphMask);
    for (int i = 0; i < n; ++i)
        if (auto* place = hits[i]->gameObject()->GetComponentInParent<HideObject>();
            place && place->CanHide())
            return place;
    return nullptr;
}
} // namespace

const char* AiStateName(AiState state) {
    switch (state) {
    case AiState::Idle:
        return "Idle";
    case AiState::Move:
        return "Move";
    case AiState::Attack:
        return "Attack";
    case AiState::Die:
        return "Die";
    case AiState::Jump:
        return "Jump";
    case AiState::Hide:
        return "Hide";
    }
    // Reached only by a value outside the listed states.
    return "Idle";
}

// Each state gets one action that lives as long as the machine, so fields such as Move's next
// check times and hideCooldown survive leaving and re-entering the state.
TTBotBehavior::TTBotBehavior(TTBotController* controller) : botController(controller) {
    fsm = std::make_unique<framework::FSM>("Tung FSM");
    idleState = fsm->AddState(Id(AiState::Idle));
    moveState = fsm->AddState(Id(AiState::Move));
    dieState = fsm->AddState(Id(AiState::Die));
    jumpState = fsm->AddState(Id(AiState::Jump));
    HideState = fsm->AddState(Id(AiState::Hide));
    idleState->CreateAction<TTBotIdleState>(controller, this);
    moveState->CreateAction<TTBotMovestate>(controller, this);
    dieState->CreateAction<TTBotDieState>(controller, this);
    jumpState->CreateAction<TTBotJumpState>(controller, this);
    HideState->CreateAction<TTBotHideState>(controller, this);
    // In this table Hide can be entered only from Move, every other state leads to Die, and Die
    // leads only to Idle.
    idleState->AddTransition(Ev(FSMTranstion::ToMove), moveState);
    idleState->AddTransition(Ev(FSMTranstion::ToDie), dieState);
    idleState->AddTransition(Ev(FSMTranstion::ToJump), jumpState);
    moveState->AddTransition(Ev(FSMTranstion::ToIdle), idleState);
    moveState->AddTransition(Ev(FSMTranstion::ToDie), dieState);
    moveState->AddTransition(Ev(FSMTranstion::ToJump), jumpState);
    moveState->AddTransition(Ev(FSMTranstion::ToHide), HideState);
    jumpState->AddTransition(Ev(FSMTranstion::ToIdle), idleState);
    jumpState->AddTransition(Ev(FSMTranstion::ToMove), moveState);
    jumpState->AddTransition(Ev(FSMTranstion::ToDie), dieState);
    HideState->AddTransition(Ev(FSMTranstion::ToIdle), idleState);
    HideState->AddTransition(Ev(FSMTranstion::ToMove), moveState);
    HideState->AddTransition(Ev(FSMTranstion::ToDie), dieState);
    HideState->AddTransition(Ev(FSMTranstion::ToJump), jumpState);
    dieState->AddTransition(Ev(FSMTranstion::ToIdle), idleState);
}

// Asking for the state the machine is already in does nothing, and a dead bot refuses every other
// state. The call can nest, because a state's enter or exit code may itself ask for a change: Move
// without a route asks for Idle while it is still being entered.
void TTBotBehavior::ChangeState(AiState newState) {
    if (!fsm || Id(newState) == fsm->GetCurrentState()) return;
    if (newState != AiState::Die && CurrentState == AiState::Die) {
        engine::Debug::LogWarning("Cannot change state from Die to {0}. Bot is dead.", AiStateName(newState));
        return;
    }
    ++changeDepth_;
    // Must be set before the old state exits: Move's OnExit reads it to learn whether the bot is
    // leaving to hide.
    CurrentState = newState;
    // Indexed by the numeric value of AiState, so the order here must match the enum. The null
    // slot stands for Attack.
    framework::FSMState* states[] = {idleState, moveState, nullptr, dieState, jumpState, HideState};
    EnterIfNew(newState, states[Id(newState)]);
    engine::Debug::Log("AI state changed to {0}", AiStateName(newState));
    --changeDepth_;
    // The hide exit's fallback, once the outermost change has entered its state.
    if (changeDepth_ == 0 && fallBackToIdle) {
        // Cleared before the nested call, which would otherwise find it still set at depth zero
        // and repeat the fallback. A bot that died in the meantime stays in Die.
        fallBackToIdle = false;
        if (CurrentState != AiState::Die) ChangeState(AiState::Idle);
    }
}

// Sets CurrentState and starts the machine directly, since ChangeState would refuse to leave Die.
// With a route already assigned the bot walks after 1 to 2 seconds; without one the routine only
// logs, and Idle's own timer looks for a route.
void TTBotBehavior::StartCalculating() {
    AIBehaviour::StartCalculating();
    CurrentState = AiState::Idle;
    if (fsm) fsm->Start(Id(AiState::Idle));
    botController->StartCoroutine(DelayedMoveTransition(engine::Random::Range(1.f, 2.f)));
}

engine::IEnumerator TTBotBehavior::DelayedMoveTransition(float delay) {
    // The routine runs on the controller; the controller's behaviour may have been replaced meanwhile.
    TTBotController* controller = botController;
    co_await engine::WaitForSeconds(delay);
    // Read again after the wait, and `this` is not touched from here on: the behaviour that
    // started the routine may be gone.
    TTBotBehavior* self = controller->behavior.get();
    if (!self) co_return;
    const auto* route = controller->CurrentRoute();
    if (self->CurrentState == AiState::Idle && route && !route->empty()) {
        self->ChangeState(AiState::Move);
        co_return;
    }
    const std::string routeText = route ? "có " + std::to_string(route->size()) + " waypoints" : "null";
    engine::Debug::LogWarning("Không thể chuyển sang Move: Route {0}, State: {1}", routeText,
                              AiStateName(self->CurrentState));
}

// --- Idle

void TTBotIdleState::OnEnter() {
    idleTimer = 0;
    if (botController->animator) botController->animator->SetIDle();
}

// The timer is not reset: without a route this retries on every update.
void TTBotIdleState::OnUpdate(float dt) {
    idleTimer += dt;
    if (idleTimer < idleDuration) return;
    // This skips the route the bot already has, so a bot that fell back to Idle tries another one
    // first. If none qualifies the old route is kept and walked again.
    botController->AssignNearestRoute();
    if (const auto* route = botController->CurrentRoute(); route && !route->empty())
        botBehavior->ChangeState(AiState::Move);
}

// --- Move

TTBotMovestate::TTBotMovestate(framework::FSMState* owner, TTBotController* controller,
                               TTBotBehavior* behaviour)
    : TTBotAction(owner, controller, behaviour) {}

// Undoes the stop left by an earlier OnExit, and makes the body kinematic so that physics does not
// compete with the agent for the position. An unusable agent or a missing route sends the bot back
// to Idle.
void TTBotMovestate::OnEnter() {
    if (botController->animator) botController->animator->Moving(true);
    if (botController->AgentUsable()) {
        botController->agent->SetIsStopped(false);
        if (botController->rb) botController->rb->SetIsKinematic(true);
        SetRoute(botController->CurrentRoute());
        if (!route.empty()) return;
    }
    botBehavior->ChangeState(AiState::Idle);
}

// Copies the list, so a later change of the controller's route does not affect the walk in
// progress. Walking starts at the first waypoint, even when the bot was interrupted halfway. An
// empty route, a null first waypoint or one with no mesh within 5 units leads to Idle.
void TTBotMovestate::SetRoute(const std::vector<engine::Ref<engine::Transform>>* newRoute) {
    route = newRoute ? *newRoute : std::vector<engine::Ref<engine::Transform>>{};
    currentWaypointIndex = 0;
    hasCompletedRoute = false;
    engine::Vector3 point;
    if (!route.empty() && botController->AgentUsable() && route[0] && Sample(route[0]->position(), point)) {
        botController->agent->SetDestination(point);
        return;
    }
    botBehavior->ChangeState(AiState::Idle);
}

void TTBotMovestate::OnUpdate(float) {
    engine::NavMeshAgent* agent = botController->agent.get();
    if (route.empty() || !botController->AgentUsable() ||
        currentWaypointIndex >= static_cast<int>(route.size()) || !route[currentWaypointIndex]) {
        botBehavior->ChangeState(AiState::Idle);
        return;
    }
    // The remaining distance says nothing about a new destination until its path has been
    // computed, so a pending path must not count as an arrival.
    if (!agent->pathPending() && agent->remainingDistance() < kArriveDistance) {
        // With three waypoints the index goes 0, 1, 2; reaching the last one makes it 3, which
        // equals the size and starts a new route.
        ++currentWaypointIndex;
        if (currentWaypointIndex < static_cast<int>(route.size())) {
            engine::Vector3 point;
            if (route[currentWaypointIndex] && Sample(route[currentWaypointIndex]->position(), point))
                agent->SetDestination(point);
            else
                botBehavior->ChangeState(AiState::Idle);
        } else {
            hasCompletedRoute = true;
            // If no other route is available the controller keeps the current one, and SetRoute
            // restarts it from its first waypoint.
            botController->AssignNearestRoute();
            SetRoute(botController->CurrentRoute());
            if (route.empty()) {
                botBehavior->ChangeState(AiState::Idle);
                return;
            }
        }
    }
    // The three checks run in order in one update, also after a state change above.
    const float now = Now();
    // Both times start at 0, so the first update in Move can already check. A check at time 30
    // puts the next one at 32 or later, whatever its outcome.
    if (now >= nextHideCheckTime && now >= hideCooldown) {
        CheckForHiding();
        nextHideCheckTime = now + hideCheckInterval;
    }
    if (now >= nextPushCheckTime) {
        CheckForPushing();
        nextPushCheckTime = now + pushCheckInterval;
    }
    if (now >= nextJumpCheckTime) {
        CheckForJumping();
        nextJumpCheckTime = now + jumpCheckInterval;
    }
}

// Only decides whether to hide. The place found is not handed over; the hide state runs its own
// search and may take a different one.
void TTBotMovestate::CheckForHiding() {
    if (!botController->canHide) return;
    std::array<engine::Collider*, 16> hits{};
    const int n = engine::Physics::OverlapSphereNonAlloc(botController->transform()->position(),
                                                         kHideSearchRadius, hits, Layers::ObjMorphMask);
    for (int i = 0; i < n; ++i) {
        auto* place = hits[i]->gameObject()->GetComponentInParent<HideObject>();
        if (!place || !place->CanHide()) continue;
        // Rolled for each collider with a free place, so two of them give 1 - 0.5 x 0.5 = 75
        // percent for one check.
        if (engine::Random::value() < kHideChance) {
            if (botController->AgentUsable()) botController->agent->SetIsStopped(true);
            botBehavior->ChangeState(AiState::Hide);
            return;
        }
    }
}

// Pushes at most one block per check and stays in Move, so the walk goes on. With three blocks in
// range the chance is 1 - 0.75^3, about 58 percent.
void TTBotMovestate::CheckForPushing() {
    std::array<engine::Collider*, 16> hits{};
    const int n = engine::Physics::OverlapSphereNonAlloc(botController->transform()->position(),
                                                         kPushSearchRadius, hits, Layers::ObjUseMask);
    for (int i = 0; i < n; ++i) {
        auto* block = hits[i]->gameObject()->GetComponentInParent<PushableObject>();
        if (!block) continue;
        if (engine::Random::value() < kPushChance) {
            block->Push();
            return;
        }
    }
}

void TTBotMovestate::CheckForJumping() {
    if (engine::Random::value() < jumpChance) botBehavior->ChangeState(AiState::Jump);
}

// Runs for every way out of Move. Making the bot's own position the destination drops the old
// waypoint, so the agent does not head for it when it is released.
void TTBotMovestate::OnExit() {
    if (botController->animator) botController->animator->Moving(false);
    if (botController->AgentUsable()) {
        botController->agent->SetIsStopped(true);
        botController->agent->SetDestination(botController->transform()->position());
    }
    // Leaving at time 30 blocks hide checks until 40, counted from the start of the hide. The
    // controller's canHide adds a second wait that starts when the hide ends.
    if (botBehavior->CurrentState == AiState::Hide) hideCooldown = Now() + kHideCooldownSeconds;
}

// --- Jump: an animation in place, then Idle.

void TTBotJumpState::OnEnter() {
    // The action is reused for later jumps, so the timer must start again each time. Without an
    // animator there is nothing to play and the bot goes straight to Idle.
    jumpTimer = 0;
    if (botController->animator)
        botController->animator->JumpTrigger();
    else
        botBehavior->ChangeState(AiState::Idle);
}

void TTBotJumpState::OnUpdate(float dt) {
    jumpTimer += dt;
    if (jumpTimer >= jumpDuration) botBehavior->ChangeState(AiState::Idle);
}

void TTBotJumpState::OnExit() {
    if (botController->animator) botController->animator->Jump(false);
}

// --- Hide

void TTBotHideState::OnEnter() {
    hideDuration = engine::Random::Range(5.f, 10.f);
    hideStartTime = Now();
    if (botController->animator) botController->animator->SetHiding(true);
    if (botController->rb) botController->rb->SetIsKinematic(true);
    // The agent is switched off while hidden so that it cannot hold the bot on the mesh. OnExit
    // has to switch it on again.
    if (botController->AgentUsable()) {
        botController->agent->SetIsStopped(true);
        botController->agent->SetEnabled(false);
    }
    // The place may have been taken since Move saw it. Without one the bot returns to Move, and
    // OnExit then uses its own position as the exit point.
    currentHideObject = FreeHidingPlace(botController->transform()->position(), kHideEnterRadius);
    if (!currentHideObject) {
        botBehavior->ChangeState(AiState::Move);
        return;
    }
    currentHideObject->Interact(botController->gameObject(), nullptr, true);
}

void TTBotHideState::OnUpdate(float) {
    if (Now() >= hideStartTime + hideDuration) botBehavior->ChangeState(AiState::Move);
}

// Leaves the hiding place, puts the bot back on the mesh and starts the controller's hide
// cooldown. It does so for every way out, including death and a hide that found no place.
void TTBotHideState::OnExit() {
    const std::string& name = botController->gameObject()->name;
    if (botController->animator) botController->animator->SetHiding(false);
    if (currentHideObject) {
        currentHideObject->Interact(botController->gameObject(), nullptr, false);
        engine::Debug::Log("Bot " + name + ": Exited morph from HideObject");
    }
    const engine::Vector3 exit =
        currentHideObject ? currentHideObject->GetExitPosition() : botController->transform()->position();
    engine::Vector3 point;
    if (Sample(exit, point)) {
        // The order matters: the transform is moved onto the mesh first, so the agent is enabled
        // on walkable ground, and Warp then sets the agent's own position to match.
        botController->transform()->SetPosition(point);
        if (engine::NavMeshAgent* agent = botController->agent.get()) {
            agent->SetEnabled(true);
            agent->Warp(point);
            agent->SetIsStopped(false);
            engine::Debug::Log("Bot {0}: Warped to valid NavMesh position {1}", name, text::Vec(point));
        }
    } else {
        engine::Debug::LogError("Bot " + name + ": Failed to find valid NavMesh position to exit hide.");
        // The agent stays disabled here, so the requested state could not walk. ChangeState is
        // still running, so the flag leaves the switch to Idle to its outermost call.
        botBehavior->fallBackToIdle = true;
    }
    // Comes before the next state's OnEnter, so Move and Die can make the body kinematic again.
    if (botController->rb) botController->rb->SetIsKinematic(false);
    currentHideObject = nullptr;
    botController->StartCoroutine(botController->ResetHideCooldown());
}

// --- Die

void TTBotDieState::OnEnter() {
    // Stopped before it is disabled, because AgentUsable is false afterwards. Kinematic and
    // without gravity, the body stays in place during the death animation.
    if (botController->AgentUsable()) {
        botController->agent->SetIsStopped(true);
        botController->agent->SetEnabled(false);
    }
    if (botController->rb) {
        botController->rb->SetIsKinematic(true);
        botController->rb->SetUseGravity(false);
    }
}

void TTBotDieState::OnExit() {
    if (botController->AgentUsable()) botController->agent->SetIsStopped(false);
}

} // namespace chase
