#pragma once
#include "modes/Rezuv_Haven/Bots/states/GardenBots.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <memory>

namespace engine {
class Animator;
class NavMeshAgent;
class Rigidbody;
class Transform;
} // namespace engine

namespace Rezuv_Haven {

class MapSetUp;

// A garden bot of the town's bot group: idles, walks to garden waypoints and hops, at random. It never
// touches the player; it lives with scene 18 and is switched on and off with the bot group. Its body is
// kinematic while the agent walks it. Its draws come from the shared random source.
class GardenBotState : public engine::Behaviour {
public:
    GardenBot* gardenState = nullptr;
    std::unique_ptr<GardenBotIdle> gardenBotIdle;
    std::unique_ptr<GardenBotRandom> gardenBotRandom;
    std::unique_ptr<GardenBotJump> gardenBotJump;
    std::unique_ptr<GardenBotMove> gardenBotMove;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Transform> currentTarget;
    engine::Ref<MapSetUp> mapSetUp; // authored: where the garden waypoints are

    GardenBotState();
    ~GardenBotState() override;

    void Start() override;
    void Update() override;

    void ChangeState(GardenBot* newState);

    void SetBool(int id, bool on) const;
};

} // namespace Rezuv_Haven
