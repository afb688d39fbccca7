#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace shell::Fennick_reskin {
class Player;
}

namespace Rezuv_Haven {

// The shared player's basketball: the use button picks a ball up, the camera area's shoot control throws
// one from the pool. Joins the player with the haven's other parts and stays. The balls this visit took
// from the pool are remembered so that leaving the haven gives them back.
class PlayerBasketball : public engine::Behaviour {
public:
    float speed = 8.f;                           // authored: throw speed, m/s
    engine::Ref<engine::Transform> currentSpawn; // authored: where a thrown ball appears
    engine::Ref<shell::Fennick_reskin::Player> _player;
    bool isHasBasketball = false;

    bool IsHasBasketball1() const { return isHasBasketball; }

    void Awake() override;

    // The use button on a ball: the ball under the crosshair leaves the town and is held.
    void PickUp();
    // Throws the held ball: the throw pose, and a pool ball launched up and along the camera's view.
    void ShootBasketball();
    // Leaving the haven: every ball taken on this visit back to the pool, and none held.
    void ReturnBalls();

    const std::vector<engine::Ref<engine::GameObject>>& TakenBalls() const { return takenBalls_; }

private:
    std::vector<engine::Ref<engine::GameObject>> takenBalls_;
};

// The shared player's basketball part, or null.
PlayerBasketball* BallPart();

} // namespace Rezuv_Haven
