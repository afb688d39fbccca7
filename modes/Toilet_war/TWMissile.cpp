/*
 * Steers a pooled projectile at one target, frame by frame, and hands it back on impact or once
 * the target is gone. SetInfo must run after each activation and before the next Update: disabling
 * clears the target, and an Update without one bursts the missile at once. Both endings leave
 * through GiveBack.
 */
#include "modes/Toilet_war/TWMissile.h"

#include "modes/Toilet_war/TWHitEffect.h"

#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace Toilet_war {
namespace {

const engine::Vector3 kBurstRaise(0, 0.125f, 0);

} // namespace

void TWMissile::SetInfo(TWTargetRef attackTarget) {
    target = std::move(attackTarget);
    speed = kSpeed;
}

void TWMissile::Update() {
    TWIAttackTarget* t = target.get();
    if (!t || t->IsDie()) {
        PlayPoolEffect(shell::EffectType::Explosive, transform()->position() + kBurstRaise, 1);
        GiveBack();
        return;
    }
    const engine::Vector3 at = t->GetCenterTransform()->position();
    const engine::Vector3 from = transform()->position();
    transform()->SetPosition(engine::MoveTowards(from, at, speed * engine::Time::deltaTime()));
    // At a smaller distance the difference is practically zero and gives no direction to look in.
    if (engine::Distance(from, at) > 1e-5f) transform()->SetRotation(engine::LookRotation(at - from));
}

// Any boss it touches bursts it, but only its own target is hurt.
void TWMissile::OnTriggerEnter(engine::Collider* other) {
    // An inactive missile ignores late contacts, so it cannot hurt its target again.
    if (!other || !other->CompareTag(shell::BuildConstants::Tags::Boss) || !gameObject()->activeSelf())
        return;
    PlayPoolEffect(shell::EffectType::Explosive, other->transform()->position() + kBurstRaise, 4);
    if (TWIAttackTarget* t = target.get(); t && !t->IsDie())
        if (TWIDamageable* receiver = t->GetDamageable())
            receiver->TakeDamage(static_cast<float>(kDamage), nullptr, false);
    GiveBack();
}

void TWMissile::OnDisable() {
    // Keeps a pooled missile from carrying its old target into the next flight.
    target.reset();
}

void TWMissile::GiveBack() {
    if (const auto manager = shell::GameManager::Instance())
        manager->Pool.DestroyMissile(gameObject());
    else
        gameObject()->SetActive(false);
}

} // namespace Toilet_war
