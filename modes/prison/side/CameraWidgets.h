#pragma once
#include "modes/prison/data/GameConfig.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class FreeLookCamera;
class GameObject;
class VirtualCameraCollider;
} // namespace engine
namespace shell {
class TouchField;
}

// Touch-driven camera widgets the course can carry instead of the shell's rig; no scene carries them.
namespace prison {

// Turns an orbit camera by the touch field's drag, when the course's configuration asks for one.
class Cinetouch : public engine::Behaviour {
public:
    static constexpr float kHorizontalScale = 200; // the orbit's angle moves this much faster than its height

    engine::Ref<engine::FreeLookCamera> cineCam;
    engine::Ref<engine::VirtualCameraCollider> cineCollider;
    engine::Ref<shell::TouchField> touchField;
    float SenstivityX = 2, SenstivityY = 2;
    Fennick_reskin::CamType _camType = Fennick_reskin::CamType::Cinemacine;

    void Start() override;
    void Update() override;
};

// Stand-in, kept for scenes that name it.
class CameraTouch : public engine::Behaviour {};

namespace Fennick_reskin {

// Yaw and pitch of a camera root from the touch drag, the pitch held within [minX, maxX].
class CameraController : public engine::Behaviour {
public:
    float sensivity = 0, minX = 0, maxX = 0; // degrees per drag pixel; degrees
    engine::Ref<shell::TouchField> touchField;
    engine::Ref<engine::GameObject> cameraRoot;
    float xInput = 0, yInput = 0; // yaw and pitch, degrees

    void Update() override;
};

} // namespace Fennick_reskin
} // namespace prison
