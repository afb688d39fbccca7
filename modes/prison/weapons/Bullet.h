#pragma once
#include "shell/player/Bullet.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
} // namespace engine

namespace prison::Fennick_reskin {

enum class BulletType : std::uint8_t {
    Cake = 0,
    Chicken = 1,
    Fruit1 = 2,
    Fruit2 = 3,
    Fruit3 = 4,
    Fuirt4 = 5,
    Meat = 6,
    Orange = 7,
    None = 99
};

// Thrown food, the pool's "_bullet": flies from the bazooka along its aim until it meets something tagged
// "Bot" or "Untagged", splashes there (one damage to each of at most two damageable colliders near it) and
// goes back to the pool 2 s later; food that meets nothing goes back once past the aim's reach.
class Bullet : public shell::Fennick_reskin::Bullet {
public:
    static constexpr float kSplashRadius = 5; // m
    static constexpr float kBackToPool = 2;   // s of real time after the splash
    static constexpr float kMaxTravel = 200;  // m, the aim ray's reach
    static constexpr float kMinDirection = 1e-5f;

    engine::Ref<engine::Rigidbody> _rigidbody;
    std::vector<engine::Ref<engine::GameObject>> skins; // one model per BulletType 0..7
    engine::Ref<engine::GameObject> ef_explo;           // the splash
    engine::Ref<engine::Collider> _collider;
    float speed = 25;                        // m/s, authored
    engine::Vector3 dir{0, 0, 0};            // as given, not normalised
    std::array<engine::Collider*, 2> hits{}; // the splash's buffer, filled and read within one call
    engine::Ref<engine::GameObject> skinCur;
    bool isMove = false;

    void SetInfo(int bulletType, engine::Vector3 direction) override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

    // dir normalised times speed; zero for a direction too short to have one.
    engine::Vector3 Velocity() const;

private:
    void Stop();
    void Splash();
    void BackToPool();
    engine::Vector3 launchedAt_{0, 0, 0};
};

} // namespace prison::Fennick_reskin
