#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenTypes.h"

namespace skarrow {

enum class MoveType : int { Move = 0, Rotate = 1 };

// A platform that slides or turns in an endless loop from its first frame and carries the player who
// stands on it. The player is let go when it steps off and when the platform is switched off or
// destroyed, so a carried player never leaves with the platform's scene.
class SK_PlatfromMove : public engine::Behaviour {
public:
    engine::Vector3 targetPosition{0, 0, 0}; // local position, or local Euler angles to turn to
    engine::LoopType loopType = engine::LoopType::Restart;
    skarrow::MoveType moveType = skarrow::MoveType::Move;
    float duration = 2; // seconds of one leg

    void Start() override;
    void OnDisable() override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    void Move();
    void Rotate();

private:
    void Detach();
    engine::Ref<engine::Transform> rider_;
    engine::Scene riderScene_; // where the rider belonged before it boarded
};

} // namespace skarrow
