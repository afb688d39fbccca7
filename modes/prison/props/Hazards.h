#pragma once
#include "modes/prison/props/Sensor.h"

#include "engine/core/Math.h"

#include <memory>
#include <vector>

namespace engine {
class Collider;
class MeshRenderer;
} // namespace engine

namespace prison::Fennick_reskin {

// A mine: it blows up on a touch and kills unless the shield runs.
class Boom : public engine::Behaviour, public ISensor {
public:
    engine::Ref<engine::GameObject> ef; // explosion effect
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::Collider> _collider;
    bool staus = false; // exploded

    void OnTriggerEnter(engine::Collider* other) override;
    void Reset() override;
};

// A trapped chest: each entry opens its lid and, a second later, its bomb kills unless the shield runs.
class Chest : public engine::Behaviour, public ISensor {
public:
    static constexpr float kLidSeconds = 0.5f;
    static constexpr float kBombDelay = 1; // real seconds after the lid opens

    engine::Ref<engine::Transform> _lap; // the lid
    engine::Ref<engine::GameObject> boom, ef, efGlow;
    engine::Vector3 euler; // open local angles of the lid
    engine::Vector3 euler_start;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void Reset() override;
};

// A stair that fades and sinks away under the player.
class EnemaStair : public engine::Behaviour, public ISensor {
public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kSink = 2; // m

    std::vector<engine::Ref<engine::MeshRenderer>> _meshRenderers;
    engine::Ref<engine::Collider> _collider;
    engine::Vector3 pos_start;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void Reset() override;
};

// Whether the shared player's shield booster runs.
bool Shielded(const shell::Fennick_reskin::Player& player);

} // namespace prison::Fennick_reskin
