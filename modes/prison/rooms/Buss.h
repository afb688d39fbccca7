#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"

namespace engine {
class Collider;
class Rigidbody;
} // namespace engine

namespace prison {

// The bus yard's bus: the player boards through its trigger and rides hidden to `end`, once; then the bus
// is solid. Zone6 hangs its steps on the callbacks.
class Buss : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Collider> _collider; // a trigger until the bus has arrived
    engine::Vector3 start;                   // local position at its first frame
    engine::Vector3 end;                     // authored: local position at the ride's end
    float speed = 8;                         // authored: m/s
    engine::Signal<> acBusIn;                // arrived
    engine::Signal<> acBusReadyOut;          // the player has boarded
    engine::Signal<> acBusOut;               // back at its start
    bool istrigger = false;                  // the player has boarded

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;

    void MoveIn();
    // The return ride; nothing drives it.
    void MoveOut();
};

} // namespace prison
