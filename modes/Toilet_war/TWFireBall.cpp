/*
 * Flies a pooled fireball in a straight line and deals area damage where it touches ground or an
 * untagged collider. SetInfo fixes the direction once, Update moves along it, and the trigger sets
 * off the burst and returns the ball to its pool. The ball must already be in place when SetInfo
 * is called, since the direction is measured from its current position.
 */
#include "modes/Toilet_war/TWFireBall.h"

#include "modes/Toilet_war/TWHitEffect.h"

#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <array>

namespace Toilet_war {

void TWFireBall::SetInfo(TWTargetRef _target, int _damage) {
    target = std::move(_target);
    speedMove = kSpeed;
    direction = engine::Vec3::zero;
    if (TWIAttackTarget* t = target.get()) {
        const engine::Vector3 to = t->GetTransform()->position() - transform()->position();
        const float length = engine::Distance(to, engine::Vec3::zero);
        // Scales the offset to length 1 so distance does not change the speed: (3, 0, 4) has
        // length 5 and becomes (0.6, 0, 0.8). A target at the ball's own position leaves the
        // direction zero.
        if (length > 0.00001f) direction = to * (1.f / length);
    }
    damage = _damage;
}

void TWFireBall::Update() {
    // Without its target the ball waits where it is; it never follows a moving one.
    if (!target) return;
    transform()->Translate(direction * speedMove * engine::Time::deltaTime());
}

void TWFireBall::OnTriggerEnter(engine::Collider* other) {
    namespace Tags = shell::BuildConstants::Tags;
    if (!other || !(other->CompareTag(Tags::Ground) || other->CompareTag(Tags::Untagged))) return;
    // A ball that has already burst and been switched off ignores further contacts, so it bursts
    // once per throw.
    if (!gameObject()->activeSelf()) return;
    Explode();
    if (const auto manager = shell::GameManager::Instance()) manager->Pool.DestroyTwFireBall(gameObject());
}

void TWFireBall::Explode() {
    const engine::Vector3 at = transform()->position();
    PlayPoolEffect(shell::EffectType::Explosive, at + engine::Vector3(0, 0.125f, 0), 4);
    // The ball is reused, so ids from an earlier burst must not shield anyone from this one.
    instanceId.clear();
    std::array<engine::Collider*, kBlastColliders> found{};
    // Trigger colliders count as well, and the array's size caps how many colliders the query can
    // return.
    const int n = engine::Physics::OverlapSphereNonAlloc(at, kBlastRadius, found, layerMask,
                                                         engine::QueryTriggerInteraction::Collide);
    for (int i = 0; i < n; ++i) {
        engine::Collider* c = found[static_cast<std::size_t>(i)];
        if (instanceId.count(c->gameObject()->GetInstanceID())) continue;
        TWTargetRef hit = AttackTargetOf(c);
        // The dead and the shielded take no damage.
        if (!hit || hit->IsDie() || hit->GetShield()) continue;
        if (TWIDamageable* receiver = hit->GetDamageable())
            receiver->TakeDamage(static_cast<float>(damage), nullptr, false);
        instanceId.insert(hit->GetTransform()->root()->gameObject()->GetInstanceID());
    }
}

void TWFireBall::OnDisable() {
    direction = engine::Vec3::zero;
}

} // namespace Toilet_war
