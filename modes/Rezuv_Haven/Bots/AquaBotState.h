#pragma once
#include "modes/Rezuv_Haven/Bots/states/AquaBots.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <memory>
#include <vector>

namespace engine {
class Animator;
class NavMeshAgent;
class Rigidbody;
class Transform;
} // namespace engine

namespace Rezuv_Haven {

// A swimming bot of the town's bot group: walks a few land points into the lake, swims and floats there,
// and crosses the jump links between shore and water. It never touches the player; it lives with scene 18
// and is switched on and off with the bot group. Its draws come from the shared random source.
class AquaBotState : public engine::Behaviour {
public:
    static constexpr int kSwimLayer = 5;                         // the animator's swimming layer
    static constexpr float kWalkSpeed = 4;                       // m/s
    static constexpr float kSwimSpeed = 3;                       // m/s
    static constexpr float kReachLand = 0.5f, kReachWater = 1.f; // metres

    AquaBot* aquaState = nullptr;
    std::unique_ptr<AquaBotIdle> idleState;
    std::unique_ptr<AquaBotMove> moveState;
    std::unique_ptr<AquaBotSwimming> swimMoveState;
    std::unique_ptr<AquaBotStopSwimming> swimStopState;
    std::unique_ptr<AquaBotJump> jumpState;
    engine::Ref<engine::Transform> currentTarget;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Rigidbody> body;                         // not used
    int indexRandom = 0;                                         // not used
    std::vector<engine::Ref<engine::Transform>> listPosSwim;     // authored: points in the water
    std::vector<engine::Ref<engine::Transform>> listPosSwimMove; // authored: points on land

    AquaBotState();
    ~AquaBotState() override;

    void Start() override;
    void Update() override;

    void ChangeState(AquaBot* state);
    // Not used by the bot.
    void SetSpeedNavmesh(float speed);

    // --- for the states
    void SetBool(int id, bool on) const;
    void SetSwimLayer(float weight) const;
    // Heads for the target's horizontal position at the agent's height; false when the agent cannot.
    bool HeadForTarget() const;
    float DistanceToTarget() const;
    bool TargetIs(const std::vector<engine::Ref<engine::Transform>>& points) const;
};

} // namespace Rezuv_Haven
