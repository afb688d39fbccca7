#pragma once
#include "framework/core/TickableBehaviour.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class CapsuleCollider;
class GameObject;
class Transform;
} // namespace engine

namespace shell::Fennick_reskin {

class Player;

// Walks the shared player over its rigid body, ticked by the tick manager each frame: stick steering
// along the camera, ground and ladder tests, stairs, the wall box in front, jumps, climbing and flight.
// All tuning comes from the player's playerConfig.
class PlayerMove : public framework::TickableBehaviour {
public:
    engine::Ref<Player> player;
    int groundLayer = 0, forwardLayer = 0, ladderLayer = 0, stairLayer = 0;
    engine::Ref<engine::Transform> trigger; // centre of the wall box in front
    engine::Ref<engine::GameObject> sfxstep, sfxfly;
    engine::Ref<engine::CapsuleCollider> collider;
    bool useJoystick = true;
    engine::Ref<engine::Transform> player_trans, came_trans;
    bool isCheckGround = true;
    bool isObtacleFont = false;
    int _percentSpeedUp = 30;
    engine::Vector3 dir{0, 0, 0}; // last steering direction, world space, y 0
    float v = 0, h = 0;
    engine::Vector3 velocity{0, 0, 0};

    void Awake() override;
    void Start() override;
    void OnTickableUpdated(float dt) override;

    void Jump();
    void ChangeSpeed();
    void ResetDirtoZero() { dir = {0, 0, 0}; }
    void SetUseJoystick(bool on) { useJoystick = on; }
    void JumpInBaloon() { Launch(5); }
    void Jumpingshelf() { Launch(7); }

private:
    void CheckGround();
    void CheckLadder();
    void Steer();
    bool StairStep();
    void Fly();
    void Launch(float factor);
    engine::Vector3 BodyVelocity() const;
    void SetBodyVelocity(const engine::Vector3& v);
};

} // namespace shell::Fennick_reskin
