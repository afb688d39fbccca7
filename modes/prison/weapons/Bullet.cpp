/*
 * Takes one thrown piece of food through its pooled life. SetInfo arms it, Update pushes it along
 * dir, and a trigger contact or the travel limit ends the flight. isMove gates both ways of
 * ending, so contacts after the stop are ignored. A contact splashes at once and returns the
 * object after a delay, while a miss returns it straight away.
 */
#include "modes/prison/weapons/Bullet.h"

#include "modes/prison/bots/IDamageableShooter.h"
#include "modes/prison/props/Sensor.h"

#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"

#include <span>

namespace prison::Fennick_reskin {
namespace {
namespace Tags = shell::BuildConstants::Tags;

// Searches the collider's own object, not its parents, and gives the first component that
// implements the interface, or null.
IDamageableShooter* ShooterOf(engine::GameObject* go) {
    for (const auto& c : go->components())
        if (auto* shooter = dynamic_cast<IDamageableShooter*>(c.get())) return shooter;
    return nullptr;
}
} // namespace

void Bullet::SetInfo(int bulletType, engine::Vector3 direction) {
    // A reused object carries its last flight: Stop left the collider off, and a contact left the
    // splash showing.
    Shown(ef_explo, false);
    if (_collider) _collider->SetEnabled(true);
    dir = direction;
    isMove = true;
    launchedAt_ = transform()->position();
    Shown(skinCur, false);
    skinCur = {};
    // With 8 models, kinds 0 to 7 pass. None (99) flies without a model but can still hit, since
    // movement and collider are already on.
    if (bulletType < 0 || static_cast<std::size_t>(bulletType) >= skins.size()) {
        engine::Debug::LogWarning("Bullet: no model for food kind {0}; it flies unseen", bulletType);
        return;
    }
    skinCur = skins[static_cast<std::size_t>(bulletType)];
    Shown(skinCur, true);
}

engine::Vector3 Bullet::Velocity() const {
    const float length = engine::Magnitude(dir);
    // At speed 25 a dir of {0, 3, 4} has length 5 and gives {0, 15, 20}. The length test keeps a
    // near-zero dir from being divided by.
    return length <= kMinDirection ? engine::Vector3{0, 0, 0} : dir / length * speed;
}

void Bullet::Update() {
    if (!isMove) return;
    // Food that met nothing to splash on would fly for ever.
    if (engine::Distance(launchedAt_, transform()->position()) >= kMaxTravel) {
        // At 25 m/s the 200 m take about 8 s. There is no splash to leave on screen, so the object
        // goes back without the delay.
        Stop();
        BackToPool();
        return;
    }
    if (_rigidbody) _rigidbody->SetVelocity(Velocity());
}

void Bullet::OnTriggerEnter(engine::Collider* other) {
    if (!isMove || !other) return;
    if (!other->CompareTag(Tags::Bot) && !other->CompareTag(Tags::Untagged)) return;
    // Comes before the splash so that isMove is already false if another collider is touched, and
    // one throw splashes once.
    Stop();
    Shown(ef_explo, true);
    Splash();
    const engine::Ref<Bullet> self(this);
    engine::Tweens::DelayedCall(kBackToPool, [self] {
        if (self) self->BackToPool();
    }).SetLink(this);
}

void Bullet::Stop() {
    isMove = false;
    if (_collider) _collider->SetEnabled(false);
    if (_rigidbody) _rigidbody->SetVelocity({0, 0, 0});
    Shown(skinCur, false);
}

void Bullet::Splash() {
    hits.fill(nullptr);
    // The call fills no more than the two slots of hits, so five bots in range still give n = 2.
    // Damage goes by collider: two on the same object cost it 2.
    const int n = engine::Physics::OverlapSphereNonAlloc(transform()->position(), kSplashRadius,
                                                         std::span<engine::Collider*>(hits),
                                                         shell::BuildConstants::Layers::BotDamgeableMask);
    for (int i = 0; i < n; ++i)
        if (engine::Collider* hit = hits[static_cast<std::size_t>(i)])
            if (IDamageableShooter* shooter = ShooterOf(hit->gameObject())) shooter->TakeDamage(1);
    hits.fill(nullptr); // nothing of the splash is kept past it
}

void Bullet::BackToPool() {
    if (const auto manager = shell::GameManager::Instance()) manager->Pool.DestroyBullet(gameObject());
}

} // namespace prison::Fennick_reskin
