#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The shake of a virtual camera: smooth noise moving and turning the view, scaled by the two gains that game
// code sets (0 and 0: still). The amplitudes are for a gain of 1.
struct CameraNoise {
    float amplitudeGain = 0;
    float frequencyGain = 0;
    Vector3 positionAmplitude{0.05f, 0.05f, 0.f}; // world units along the view's right, up, forward
    Vector3 rotationAmplitude{1.5f, 1.5f, 0.5f};  // degrees of pitch, yaw, roll
    float frequency = 1.f;                        // cycles a second at a frequency gain of 1
};

// One way of looking at the scene. The live virtual camera with the highest priority (the newest on a tie)
// drives the main camera, blending from the previous one over `blendTime` seconds.
//   Body: where it stands. `None` keeps its own transform; `Follow` stands at the follow target plus
//   `followOffset` in the target's frame (a first-person camera: offset zero).
//   Aim: where it looks. `None` keeps its own rotation; `SameAsFollowTarget` takes the target's rotation;
//   `LookAt` turns to the look-at target.
class VirtualCamera : public SwitchableComponent {
public:
    enum class Body { None, Follow };
    enum class Aim { None, SameAsFollowTarget, LookAt };

    VirtualCamera();
    ~VirtualCamera() override;

    int priority = 10;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    Body body = Body::None;
    Aim aim = Aim::None;
    Vector3 followOffset{0, 0, 0};
    float fieldOfView = 60.f;
    float blendTime = 0.5f; // seconds to blend in when it becomes the active one; 0 cuts
    CameraNoise noise;
    // The noise stage, as game code asks for it.
    CameraNoise* GetNoise() { return &noise; }

    bool isLive() const;

    struct Pose {
        Vector3 position{0, 0, 0};
        Quaternion rotation{1, 0, 0, 0};
        float fieldOfView = 60.f;
    };
    // Where this camera wants the view now, noise included (`time` drives the noise).
    virtual Pose ComputePose(float time, float deltaTime);

protected:
    void InternalEnable() override;
    void InternalDisable() override;
    Pose ApplyNoise(Pose p, float time) const;

private:
    friend class VirtualCameraSystem;
    std::uint64_t activation_ = 0;
};

} // namespace engine
