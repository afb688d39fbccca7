/*
 * Runs an online bot from its set-up to its return to the pool. SetInfo builds a fresh brain,
 * refills Hp and starts a routine that holds the agent until the match plays; each tick then
 * updates the brain and searches for a target. The states act through the methods here: MoveTo and
 * SetCanMove steer the agent, and Attack deals the blow and times what follows. targetEnemy links
 * the two sides, refreshed by the tick and read by the states.
 */
#include "modes/Toilet_war/BotTw/BotOnline/TWBotOnlineController.h"

#include "modes/Toilet_war/BotTw/BotOnline/TWBotToiletOnlineBehavior.h"
#include "modes/Toilet_war/BotTw/BotOnline/TWBotToiletOnlineDamageable.h"
#include "modes/Toilet_war/ToiletWarController.h"
#include "modes/Toilet_war/UI/TWHealBarBoss.h"

#include "shell/manager/GameManager.h"
#include "shell/player/PlayerAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace Toilet_war {
namespace {

bool MatchPlaying() {
    const auto match = ToiletWarController::Instance();
    return match && match->toiletWarState == shell::ToiletWarState::Playing;
}

} // namespace

TWBotOnlineController::TWBotOnlineController() = default;
TWBotOnlineController::~TWBotOnlineController() = default;

void TWBotOnlineController::Awake() {
    if (!animator) animator = GetComponent<shell::Fennick_reskin::PlayerAnimator>();
}

void TWBotOnlineController::OnTickableUpdated(float dt) {
    if (behaviour) behaviour->Update(dt);
    // The search follows the brain's update, so a state works with the target found on an earlier
    // tick. Outside play the search is skipped and targetEnemy is left as it was.
    if (MatchPlaying()) targetEnemy = FindNearestTarget(rangeMove);
}

// Back in the pool: what this life left pending (its return to Idle, its death report) dies with it.
void TWBotOnlineController::OnDisable() {
    TickableBehaviour::OnDisable();
    // Matches by tween target, so a delayed call that must not outlive this life needs SetTarget
    // with the bot, as those in Attack and in the states have.
    engine::Tweens::Kill(this);
}

void TWBotOnlineController::SetInfo() {
    // A reused bot drops its old brain here, and the old states with it.
    behaviour = std::make_unique<TWBotToiletOnlineBehavior>(this);
    behaviour->StartCalculating();
    damageable = GetComponent<TWBotToiletOnlineDamageable>();
    if (damageable) damageable->Init(this);
    if (healthBar) healthBar->ShowHealBar(false);
    Hp = MaxHp;
    targetEnemy.reset();
    if (const auto manager = shell::GameManager::Instance(); manager && txtName)
        txtName->SetText(manager->GameConfig.GetRandomPlayerName());
    StartCoroutine(HoldUntilPlaying());
}

engine::IEnumerator TWBotOnlineController::HoldUntilPlaying() {
    SetCanMove(false);
    co_await engine::WaitUntil([] { return MatchPlaying(); });
    SetCanMove(true);
}

TWTargetRef TWBotOnlineController::FindNearestTarget(float range) {
    return Toilet_war::FindNearestTarget(transform(), range, layerMask, 2);
}

void TWBotOnlineController::MoveTo(const engine::Vector3& position) {
    if (!agent) return;
    if (!agent->enabled()) agent->SetEnabled(true);
    // Snaps the request to a walkable point at most 1 unit away.
    engine::NavMeshHit hit;
    // Off the walkable surface the bot heads for the requested place itself.
    const engine::Vector3 to = engine::NavMesh::SamplePosition(position, hit, 1, engine::NavMesh::AllAreas)
                                   ? hit.position
                                   : position;
    if (agent->isOnNavMesh()) agent->SetDestination(to);
}

void TWBotOnlineController::SetCanMove(bool canMove) {
    // Ignored while the agent is disabled or off the mesh; the request is not kept for later.
    if (agent && agent->enabled() && agent->isOnNavMesh()) agent->SetIsStopped(!canMove);
}

void TWBotOnlineController::RefreshAgent() {
    // Leaves the agent enabled, whatever it was before.
    if (!agent) return;
    agent->SetEnabled(false);
    agent->SetEnabled(true);
}

void TWBotOnlineController::Attack(std::function<void()> callback) {
    // Without a target neither the blow nor the callback happens. Otherwise 1 damage lands at once
    // and the callback follows 0.3 s later, even when the target has no receiver.
    TWIAttackTarget* target = targetEnemy.get();
    if (!target) return;
    if (TWIDamageable* receiver = target->GetDamageable()) receiver->TakeDamage(1, nullptr, false);
    engine::Tweens::DelayedCall(0.3f, std::move(callback)).SetTarget(this).SetLink(this);
}

void TWBotOnlineController::Face(const engine::Vector3& at) {
    FaceLevel(transform(), at);
}

engine::Transform* TWBotOnlineController::GetTransform() {
    return transform();
}

shell::TWIDamageable* TWBotOnlineController::GetDamageable() {
    return damageable.get();
}

engine::Transform* TWBotOnlineController::GetCenterTransform() {
    return centerPos ? centerPos.get() : transform();
}

void TWBotOnlineController::UpdateHp() {
    if (healthBar) healthBar->SetHealBar(static_cast<float>(Hp), static_cast<float>(MaxHp));
}

} // namespace Toilet_war
