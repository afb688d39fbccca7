/*
 * Owns the boss's health, target, agent and state machine, and supplies the movement and attack
 * steps that the states call. SetInfo has to run first, since ticks do nothing until it has
 * created the behaviour. Each tick then updates the current state and searches for a target
 * afterwards, so a state acts on what the previous tick found.
 */
#include "modes/Toilet_war/BotTw/AIBoss/TwBossToiletController.h"

#include "modes/Toilet_war/BotTw/AIBoss/TWBossAnimator.h"
#include "modes/Toilet_war/BotTw/AIBoss/TWBossBehaviour.h"
#include "modes/Toilet_war/BotTw/AIBoss/TWBossToiletDamageable.h"
#include "modes/Toilet_war/TWFireBall.h"
#include "modes/Toilet_war/UI/TWHealBarBoss.h"

#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

namespace Toilet_war {

// Both are defined here, where TWBossBehaviour is a complete type, because the unique_ptr member
// needs that to delete it.
TwBossToiletController::TwBossToiletController() = default;
TwBossToiletController::~TwBossToiletController() = default;

// Level 5 gives 6 and level 6 gives 7, where the cap begins; zero and negative levels count as
// level 1.
int TwBossToiletController::GetHpByLevel(int level) {
    if (level <= 1) return 2;
    return level >= 6 ? 7 : level + 1;
}

void TwBossToiletController::Awake() {
    if (!animator) animator = GetComponent<TWBossAnimator>();
}

void TwBossToiletController::OnTickableUpdated(float dt) {
    if (!behaviour) return;
    behaviour->Update(dt);
    currentState = behaviour->CurrentState;
    // Overwritten on each tick, so the target can change in the middle of a walk.
    targetEnemy = FindNearestTarget(rangeMove);
}

void TwBossToiletController::SetInfo() {
    behaviour = std::make_unique<TWBossBehaviour>(this);
    behaviour->StartCalculating();
    damageable = GetComponent<TWBossToiletDamageable>();
    if (damageable) damageable->soldier = this;
    if (healthBar) healthBar->ShowHealBar(true);
    if (collider) collider->SetEnabled(true);
    if (animator) animator->SetIdle();
    const auto manager = shell::GameManager::Instance();
    // Without a manager or profile the boss gets the health of level 1.
    const int level =
        manager && manager->PlayerProfile ? manager->PlayerProfile->ToiletWarProfile.currentLevel : 1;
    maxHp_ = Hp = GetHpByLevel(level);
    gameObject()->layer = shell::BuildConstants::Layers::BotToilet;
    StartCoroutine(ReleaseAgentLater());
}

engine::IEnumerator TwBossToiletController::ReleaseAgentLater() {
    co_await engine::WaitForSeconds(1);
    SetCanMove(true);
}

TWTargetRef TwBossToiletController::FindNearestTarget(float range) {
    // The qualified name reaches the free function; the plain name would find this member first.
    return Toilet_war::FindNearestTarget(transform(), range, layerMask, 2);
}

void TwBossToiletController::MoveTo(const engine::Vector3& destination) {
    if (!agent) return;
    if (!agent->enabled()) agent->SetEnabled(true);
    if (agent->isOnNavMesh())
        agent->SetDestination({destination.x, transform()->position().y, destination.z});
}

void TwBossToiletController::SetCanMove(bool canMove) {
    // On a disabled agent or one off the mesh the request is dropped, not remembered, so callers
    // enable the agent first.
    if (agent && agent->enabled() && agent->isOnNavMesh()) agent->SetIsStopped(!canMove);
}

void TwBossToiletController::RefreshAgent() {
    if (!agent) return;
    // Leaves the agent enabled, whatever it was before.
    agent->SetEnabled(false);
    agent->SetEnabled(true);
}

void TwBossToiletController::Attack(std::function<void()> complete) {
    TWIAttackTarget* target = targetEnemy.get();
    // Without a target, complete is never called, so a caller can't count on it.
    if (!target) return;
    if (attackType == ToiletAttackType::Attack) {
        // Melee damage lands at once and without a range check here; the 0.3 s only delays the
        // report that the blow is over.
        if (TWIDamageable* receiver = target->GetDamageable()) receiver->TakeDamage(1, nullptr, false);
        engine::Tweens::DelayedCall(0.3f, std::move(complete)).SetLink(this);
        return;
    }
    const auto manager = shell::GameManager::Instance();
    const engine::Vector3 from = damageable ? damageable->AttackPosition() : transform()->position();
    if (manager)
        if (auto* ball = manager->Pool.InstantiateTwFireBall<TWFireBall>(from)) ball->SetInfo(targetEnemy, 1);
    // The report comes after 1 s even if no ball could be made, so the attack cycle goes on.
    engine::Tweens::DelayedCall(1.f, std::move(complete)).SetLink(this);
}

void TwBossToiletController::ActiveColider(bool on) {
    if (collider) collider->SetEnabled(on);
}

void TwBossToiletController::Face(const engine::Vector3& at) {
    FaceLevel(transform(), at);
}

engine::Transform* TwBossToiletController::GetTransform() {
    return transform();
}

shell::TWIDamageable* TwBossToiletController::GetDamageable() {
    // Null until SetInfo has looked the component up.
    return damageable.get();
}

// Bosses stand outside what the fireballs and missiles ask of fighters.
bool TwBossToiletController::CheckRevive() {
    return false;
}
float TwBossToiletController::GetSpeedMove() {
    return 0;
}
bool TwBossToiletController::GetShield() {
    return false;
}

engine::Transform* TwBossToiletController::GetCenterTransform() {
    return centerPos ? centerPos.get() : transform();
}

void TwBossToiletController::UpdateHp() {
    if (healthBar) healthBar->SetHealBar(static_cast<float>(Hp), static_cast<float>(maxHp_));
}

} // namespace Toilet_war
