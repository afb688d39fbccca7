#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace engine {
class Collider;
class Material;
class Rigidbody;
} // namespace engine

namespace prison::Fennick_reskin {

// A fan that spins from its first frame and pushes the player along world +z on each entry; switched off
// for good, it slows to rest.
class Fan : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> propeller;
    engine::Ref<engine::GameObject> WindEffect; // may be unset
    float rotationSpeed = 2;                    // turns per second
    float slowDownDuration = 2;                 // seconds
    float pushForce = 10;                       // impulse
    engine::Ref<engine::Collider> collision;    // the blowing zone
    engine::Vector3 euler1{0, 0, 360};
    engine::Tween rotationTween;
    bool isOn = false;

    void Start() override { ActiveFan(); }
    void OnTriggerEnter(engine::Collider* other) override;
    void ActiveFan();
    void OffFan();
};

class ButtonFanOff : public engine::Behaviour {
public:
    std::vector<engine::Ref<Fan>> fans;

    void OnTriggerEnter(engine::Collider* other) override;
};

// A wind shaft: while the player is inside he rises as if flying. The last zone updated decides.
class Wind : public engine::Behaviour {
public:
    bool istrigger = false;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void Update() override;
};

// A laser that spins or sweeps to absolute x or y = +-1 from its first frame.
class Laser : public engine::Behaviour {
public:
    enum class LaseDirection { none = 0, rotate = 1, moveLeftRight = 2, moveUpDown = 3 };

    LaseDirection laseDirection = LaseDirection::none;

    void Start() override;
};

// A pooled fireball: back to the pool 7 s after it came out.
class FireBall : public engine::Behaviour {
public:
    static constexpr float kLifeSeconds = 7;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::IEnumerator Life();
    engine::Coroutine life_;
};

// Takes a fireball from the pool every `timeDelay` seconds (strictly more) under `parentSpawn`.
class SpawnFireBall : public engine::Behaviour {
public:
    float timeDelay = 2; // seconds
    engine::Ref<engine::Transform> parentSpawn;
    float time = 0;

    void Update() override;
};

// A wooden floor that gives way half a second (real time) after the player steps on it; never restored.
class WoodenTrap : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider* other) override;
};

// A glass pane: any hit makes it passable, the player's hit drops its shards; never restored.
class Glass : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Rigidbody>> rigs;
    std::vector<engine::Ref<engine::Collider>> colliders;
    engine::Ref<engine::Collider> _collider;
    bool isFall = false;

    void OnCollisionEnter(const engine::Collision& collision) override;
};

// Its triggers change nothing.
class TriggerSoound : public engine::Behaviour {};

} // namespace prison::Fennick_reskin

namespace prison::fennick {

// Scrolls the lava's texture.
class AnimLava : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> materialLava;
    float moveOffset = 0.1f; // texture units per second

    void Update() override;
};

} // namespace prison::fennick
