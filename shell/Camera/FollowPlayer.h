#pragma once
#include "shell/Camera/CameraType.h"

#include "framework/core/Singleton.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <array>

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace shell {

class CameraCollider;
class TouchField;

// The shared player's camera rig, made once from the pool's template by GameController::LoadGame and kept
// across scene loads. A chain of pivots: the root follows the target and carries yaw and pitch, `po` an
// inner offset, `p1` a tilt and the offset modes set, and `cam` the camera, whose local z is the follow
// distance (CameraCollider). Drags on the touch field turn it; the craft haven switches it to a top view.
class FollowPlayer : public framework::Singleton<FollowPlayer> {
public:
    static constexpr framework::SingletonAttribute singletonAttribute{"FollowPlayer", true};

    CameraType CamType = CameraType::ThirdView;
    engine::Ref<TouchField> _touchField; // UIManager.touchField when not authored
    engine::Ref<engine::Transform> cam;
    engine::Ref<CameraCollider> _cameraCollider;
    engine::Ref<engine::Transform> target; // the player's look-at point
    engine::Ref<engine::Transform> po, p1;
    float smooth_speed = 0.15f;                 // share of the remaining distance per frame
    float speedRotate = 0.3f;                   // degrees per pixel of drag
    float speedPan = 2.f;                       // top view
    float minY = 5.f, maxY = 70.f;              // pitch limits, degrees
    float fieldOfView = -25.f;                  // the camera's local z in the top view
    std::array<int, 3> cullingMask{-1, -1, -1}; // per CameraType
    engine::Ref<engine::Transform> trans;
    engine::Ref<engine::Camera> _camera;
    engine::Vector3 lastMousePosition{0, 0, 0};

    static constexpr float kPitch = 35.f; // the view behind the target
    static constexpr float kCheckPointPitch = 45.f;
    static constexpr float kTilt = -30.f; // p1 outside the top view
    static constexpr float kDisMax = 6.f;
    static constexpr float kPerspectiveSize = 5.5f, kTopViewSize = 15.f;

    void Start() override;
    void Update() override;

    void SetTarget(engine::Transform* target);
    // Behind the target: pitch 35 and the target's yaw.
    void SetInfo();
    // Hides the win camera and centres the rig camera.
    void ResetCam();
    // Only y is used: the root's world rotation becomes (45, y, 0).
    void ResetCam(float x, float y, float z);
    // The win camera.
    void OnWin();
    void SetCamType(CameraType t);
    void ResetCamType();
    void SetP1(float x, float y, float z);
    void ResetP1();

    // The root's pitch as a signed angle, its yaw in [0, 360), and how far the camera sits behind it.
    float Pitch() const;
    float Yaw() const;
    float Distance() const;

protected:
    void Init() override {}

private:
    void Follow();
    void Turn();
    void PanTopView();
    void ShowWinCamera(bool shown);
};

} // namespace shell
