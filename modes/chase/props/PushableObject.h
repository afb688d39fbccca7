#pragma once
#include "engine/core/Behaviour.h"
#include "engine/physics/Rigidbody.h"

namespace chase {

// A block that slides along the line between its two markers when pushed, alternating direction with
// every push, until an obstacle stops it. A sliding block kills a monster it touches.
class PushableObject : public engine::Behaviour {
public:
    float pushSpeed = 5;   // units per second
    int obstacleLayer = 0; // authored mask
    float raycastDistance = 0.5f;
    engine::Ref<engine::Transform> noseMarker;
    engine::Ref<engine::Transform> tailMarker;
    engine::Ref<engine::Rigidbody> _rigidbody;
    bool _isPushing = false;
    bool _isMovingForward = false;

    bool IsPushing() const { return _isPushing; }
    void Push();
    void StopPushing();

    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

} // namespace chase
