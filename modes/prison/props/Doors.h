#pragma once
#include "modes/prison/props/Sensor.h"

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

#include <vector>

namespace engine {
class BoxCollider;
class Collider;
class TweenAnimation;
} // namespace engine
namespace shell::Fennick_reskin {
class ReplayEvent;
}

namespace prison::Fennick_reskin {

// A swinging door that the player or a bot opens by walking into it. `left` and `Middle` doors close 7 s
// later; the others stay open (and start their turn again every frame while open).
class Door : public engine::Behaviour {
public:
    enum class DoorState { left = 0, right = 1, top = 2, down = 3, leftMid = 4, Middle = 5 };
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr float kOpenSeconds = 7;

    DoorState doorState = DoorState::left;
    bool isResetting = false;
    bool isOpen = false;
    engine::Ref<engine::BoxCollider> boxCollider;

    void OnTriggerEnter(engine::Collider* other) override;
    void Update() override;

private:
    engine::IEnumerator Closing();
};

// A door that swings open once; TriggerCloseDoor later slams it shut for good.
class DoorAuto : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> door;
    engine::Ref<engine::Collider> _collider; // may be unset
    engine::Vector3 euler;                   // open local angles
    float time = 0.5f;                       // seconds
    bool isTrigger = false;                  // already swung
    engine::Vector3 euler_start;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void CloseDoor();
};

class TriggerCloseDoor : public engine::Behaviour {
public:
    std::vector<engine::Ref<DoorAuto>> _doorAuto;

    void OnTriggerEnter(engine::Collider* other) override;
};

class Gate;

// A door knob: touched, it removes its gate (`move`, `notMove`) or sets it oscillating (`moveLoop`). Any
// restart turns it into a closed `notMove` knob; the gate is not touched.
class Doorknob : public engine::Behaviour {
public:
    enum class DoorType { move = 0, notMove = 1, moveLoop = 2 };

    DoorType doortype = DoorType::move;
    engine::Ref<engine::TweenAnimation> anim; // the knob's own authored tween
    bool isOpen = false;
    float valueMove = 0, timeMove = 0; // not read
    engine::Ref<Gate> gate;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnRetry(shell::Fennick_reskin::ReplayEvent& e);
    void ResetToOrigin();
};

class Gate : public engine::Behaviour {
public:
    engine::Ref<Doorknob> doorKnob;
    float valueMove = 0; // local y to move to
    float timeMove = 1;  // seconds
    engine::Vector3 originPosition;

    void CheckDoor();
    void LoopDoor();
    void StopLoopDoor();
    void BackToOrigin() {}
};

// A lever gate: its "on" look once the player walks in.
class HandleGate : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> gateOn, gateOff;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnPress() {}
};

// A knob that opens a door by its authored animation.
class DoorKnob : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _obj;
    engine::Ref<engine::TweenAnimation> _anim;

    void OnTriggerEnter(engine::Collider* other) override;
};

// The key card: picking it up arms the cell's colliders and shows the HUD's card icon; a drop zone hides it.
class Cellscript : public engine::Behaviour {
public:
    engine::Ref<engine::BoxCollider> boxkeycard, doorBox;

    void Start() override;
    void EnableKeyCardBox();
};

class PickKeyCard : public engine::Behaviour {
public:
    engine::Ref<Cellscript> cellscript;

    void OnTriggerEnter(engine::Collider* other) override;
};

class DisableKeyCard : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider* other) override;
};

} // namespace prison::Fennick_reskin

namespace prison {

// Buttons and an elevator that play authored animations on each entry of the player.
class ButtonClick : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> btnRed, btnGreen;
    engine::Ref<engine::TweenAnimation> dot;

    void OnTriggerEnter(engine::Collider* other) override;
};

class ButtonMap1 : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::TweenAnimation>> DOT;
    engine::Ref<engine::GameObject> blue;

    void OnTriggerEnter(engine::Collider* other) override;
};

class Elevator : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> parentMove, parentObj; // not read
    engine::Ref<engine::GameObject> objOn, objOff;
    engine::Ref<engine::TweenAnimation> dot;
    bool isTrigger = false; // not read

    void OnTriggerEnter(engine::Collider* other) override;
};

} // namespace prison
