/*
 * Carries a shot from its origin towards its destination and deals damage where it meets
 * something. SetInfo must come first: it stores the tag that Meets compares, and for a straight
 * shot it works out dir and sets isMoving, without which Update does nothing. BulletProjectile
 * hurts what it touched, while BazookaProjectile gathers tagged colliders around the contact. Both
 * finish in CauseDamage.
 */
#include "modes/prison/weapons/Projectile.h"

#include "modes/prison/props/Sensor.h"

#include "shell/datas/BuildConstants.h"
#include "shell/player/Damageable.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"

namespace prison::Fennick_reskin {
namespace {
constexpr float kMinDirection = 1e-5f;
}

void Projectile::SetInfo(engine::Vector3 _origin, engine::Vector3 _destination,
                         shell::Fennick_reskin::DamageDealer* _damageDealer, std::string _tagTarget) {
    origin = _origin;
    destination = _destination;
    damageDealer = _damageDealer;
    tagTarget = std::move(_tagTarget);
    Shown(ef_explode, false);
    PlaySfx(soundShot);
}

void Projectile::Hurt(engine::Collider* collider) {
    if (!collider) return;
    // A collider whose object has no Damageable, such as a plain wall, is passed over.
    if (auto* target = collider->gameObject()->GetComponent<shell::Fennick_reskin::Damageable>())
        target->TakeDamage(damage);
}

void Projectile::CauseDamage(const std::vector<engine::Collider*>& colliders) {
    for (engine::Collider* c : colliders)
        Hurt(c);
    // Played once after the loop, so a burst sounds the same for one target, several or none.
    PlaySfx(soundImpact);
}

void Projectile::CauseDamage(engine::Collider* collider) {
    Hurt(collider);
    PlaySfx(soundImpact);
}

void BulletProjectile::SetInfo(engine::Vector3 _origin, engine::Vector3 _destination,
                               shell::Fennick_reskin::DamageDealer* _damageDealer, std::string _tagTarget) {
    // The base call fills origin and destination, which the direction below is worked out from.
    Projectile::SetInfo(_origin, _destination, _damageDealer, std::move(_tagTarget));
    Shown(trail, true);
    const engine::Vector3 d = destination - origin;
    const float length = engine::Magnitude(d);
    // From {0, 0, 0} to {3, 0, 4} the length is 5 and dir is {0.6, 0, 0.8}. Equal points give a
    // zero dir instead of a division by zero, and the shot stays where it is.
    dir = length <= kMinDirection ? engine::Vector3{0, 0, 0} : d / length;
    Shown(ef_explode, false);
    isMoving = true;
}

void BulletProjectile::Update() {
    if (!isMoving) return;
    // A zero dir gives no way to face, so the rotation is then left alone.
    if (engine::Magnitude(dir) > kMinDirection) transform()->SetRotation(engine::LookRotation(dir));
    if (rig) rig->SetVelocity(dir * speed);
}

bool BulletProjectile::Meets(const engine::Collider* other) const {
    // Things with any other tag are flown through, as both contact handlers return when this is
    // false.
    return other &&
           (other->CompareTag(tagTarget) || other->CompareTag(shell::BuildConstants::Tags::Untagged));
}

void BulletProjectile::OnTriggerEnter(engine::Collider* other) {
    if (!Meets(other)) return;
    tweener.Kill();
    Shown(trail, false);
    if (rig) rig->SetVelocity({0, 0, 0});
    // Without this the next Update would set the velocity again and the burst shot would fly on.
    isMoving = false;
    Shown(ef_explode, true);
    CauseDamage(other);
}

void BazookaProjectile::OnTriggerEnter(engine::Collider* other) {
    if (!Meets(other)) return;
    engine::KillTweens(transform());
    Shown(ef_explode, true);
    std::vector<engine::Collider*> targets;
    // The sphere finds everything in reach, so the tag is tested again: an untagged wall can set
    // off the burst but is not among the hurt.
    for (engine::Collider* c : engine::Physics::OverlapSphere(transform()->position(), kBlastRadius))
        if (c->gameObject()->CompareTag(tagTarget)) targets.push_back(c);
    CauseDamage(targets);
}

} // namespace prison::Fennick_reskin
