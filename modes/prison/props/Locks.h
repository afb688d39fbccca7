#pragma once
#include "modes/prison/props/Sensor.h"

#include "engine/core/Math.h"

namespace prison::Fennick_reskin {

// A cabinet the spoon breaks open; the key inside goes to the player.
class Cabinet : public Sensor, public ISensor {
public:
    engine::Ref<engine::GameObject> cua; // the cabinet's door
    engine::Ref<engine::GameObject> ef;  // break effect
    engine::Ref<engine::GameObject> key; // may be unset
    engine::Vector3 point_start;         // the key's place in the scene, remembered

    void Start() override;
    void Process(shell::Fennick_reskin::Player* player) override;
    void Reset() override;
};

// A locked door: with the key it turns the key, then swings open; without it, "Find the Key". The key
// stays with the player, so it opens every lock until a room reset clears it.
class DoorKey : public Sensor, public ISensor {
public:
    static constexpr float kKeyTurnSeconds = 0.5f;

    engine::Ref<engine::Transform> rotate; // the door's hinge
    engine::Ref<engine::GameObject> _key;  // the key model in the lock
    engine::Vector3 euler;                 // open local angles of the door
    engine::Vector3 euler_key{0, 90, 0};   // turned local angles of the key
    float speed_rotate = 1;                // seconds to open
    engine::Vector3 euler_start;
    engine::Vector3 euler_key_start; // x and y used

    void Start() override;
    void Process(shell::Fennick_reskin::Player* player) override;
    void Reset() override;
};

// The key pick-up: pops up when shown, gives the key at once on a touch and flies to the player.
class KeyDoor : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider* other) override;
};

} // namespace prison::Fennick_reskin
