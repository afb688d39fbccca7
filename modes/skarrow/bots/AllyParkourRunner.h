#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class NavMeshAgent;
} // namespace engine

namespace skarrow {

// A pooled fake online runner: walks by path finding to a point five checkpoints on, hopping the
// course's off-mesh links, and goes back to the pool when it stalls or touches a kill platform. Its
// agent is made fresh at every SetInfo.
class AllyParkourRunner : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> _animator; // authored
    engine::Vector3 target{0, 0, 0};
    bool hasTarget = false;
    engine::Ref<engine::NavMeshAgent> agent;
    bool isDontDestroy = false; // authored
    float jumpHeight = 2;
    float jumpDuration = 1; // seconds
    float jumpSpeed = 5;    // units per second of the link jump
    bool isJumping = false;
    float time = 0; // seconds since the last stall check
    engine::Vector3 lastPosition{0, 0, 0};

    static constexpr float kStallSeconds = 2;
    static constexpr float kStallDistance = 0.5f;

    void Update() override;

    void SetInfo(const engine::Vector3& destination);
    void DestroyAlly();
    void JumpAcrossNavMeshLink();
    engine::IEnumerator Jump(engine::NavMeshAgent* onAgent);

private:
    engine::Vector3 destinationSet_{0, 0, 0};
    bool destinationSent_ = false;
};

} // namespace skarrow
