#pragma once
#include "shell/manager/SoundName.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
} // namespace engine

namespace shell::Fennick_reskin {
struct DamageDealer;
}

namespace prison::Fennick_reskin {

enum class ProjectileType : std::uint8_t { GunBullet = 0, BazookaBullet = 1 };

// A shot that hurts Damageables (the player's among them). Nothing in the course fires one yet.
class Projectile : public engine::Behaviour {
public:
    ProjectileType projectileType = ProjectileType::GunBullet; // not read
    shell::SoundName soundShot{}, soundImpact{};
    int damage = 1;
    engine::Ref<engine::GameObject> ef_explode;
    engine::Vector3 origin{0, 0, 0}, destination{0, 0, 0};
    std::string tagTarget;
    shell::Fennick_reskin::DamageDealer* damageDealer = nullptr; // stored only, never read

    virtual void SetInfo(engine::Vector3 _origin, engine::Vector3 _destination,
                         shell::Fennick_reskin::DamageDealer* _damageDealer, std::string _tagTarget);
    void CauseDamage(const std::vector<engine::Collider*>& colliders);
    void CauseDamage(engine::Collider* collider);

protected:
    void Hurt(engine::Collider* collider);
};

// A straight shot: flies along its aim and bursts on the first target or untagged thing it meets.
class BulletProjectile : public Projectile {
public:
    engine::Ref<engine::Rigidbody> rig;
    engine::Ref<engine::GameObject> trail;
    float speed = 20; // m/s
    engine::Vector3 dir{0, 0, 0};
    bool isMoving = false;
    engine::Tween tweener;

    void SetInfo(engine::Vector3 _origin, engine::Vector3 _destination,
                 shell::Fennick_reskin::DamageDealer* _damageDealer, std::string _tagTarget) override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

protected:
    bool Meets(const engine::Collider* other) const;
};

// A straight shot whose burst hurts every target within 5 m.
class BazookaProjectile : public BulletProjectile {
public:
    static constexpr float kBlastRadius = 5; // m

    void OnTriggerEnter(engine::Collider* other) override;
};

// Stands for a robot boss nothing in the course has yet.
class RobotBoss : public engine::Behaviour {};

} // namespace prison::Fennick_reskin
