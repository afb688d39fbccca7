#pragma once
#include "modes/prison/props/Sensor.h"

#include "engine/core/Math.h"

namespace engine {
class Collider;
class MeshRenderer;
} // namespace engine

namespace prison::Fennick_reskin {

// A pressure plate that takes the carried box and then stays pressed.
class ButtonDoor : public Sensor, public ISensor {
public:
    engine::Ref<engine::GameObject> box; // the box shown on the plate
    engine::Ref<engine::Transform> bt;   // the plate's moving part
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Color color{0.3f, 0.9f, 0.3f, 1}; // pressed
    engine::Color red{0.9f, 0.2f, 0.2f, 1};   // idle

    void Process(shell::Fennick_reskin::Player* player) override;
    void Reset() override;
};

// A button that slides a double door open over `time` seconds, on every touch.
class ButtonDoorAuto : public Sensor, public ISensor {
public:
    engine::Ref<engine::Transform> cua1, cua2;
    engine::Ref<engine::GameObject> state; // the open indicator
    engine::Vector3 _v_c1, _v_c2;          // open local positions
    float time = 1;                        // seconds
    engine::Vector3 v_o_c1, v_o_c2;        // closed local positions, remembered

    void Start() override;
    void Process(shell::Fennick_reskin::Player* player) override;
    void Reset() override;
};

// A double door that opens once both of its sensors have fired.
class Door_scifi : public engine::Behaviour, public ISensor {
public:
    engine::Ref<Sensor> _sensor1, _sensor2;
    engine::Ref<engine::Transform> cua1, cua2;
    bool status = false; // open
    engine::Vector3 s1, s2;

    void Start() override;
    void Update() override;
    void Reset() override;
};

// A box the player picks up by walking into it.
class Box : public engine::Behaviour, public ISensor {
public:
    void OnTriggerEnter(engine::Collider* other) override;
    void Reset() override;
};

} // namespace prison::Fennick_reskin
