#pragma once
#include "engine/core/World.h"
#include "engine/render/VirtualCamera.h"

#include <vector>

namespace engine {

// Picks the live virtual camera that drives the main camera each frame (after LateUpdate, before drawing)
// and blends between them when the choice changes. With none live the main camera is left alone.
class VirtualCameraSystem final : public WorldSystem {
public:
    explicit VirtualCameraSystem(World& world);
    ~VirtualCameraSystem() override;

    VirtualCamera* active() const { return active_.get(); }
    bool blending() const { return blendLeft_ > 0; }

    void Register(VirtualCamera* vc);
    void Unregister(VirtualCamera* vc);
    // Runs the choice and writes the main camera now (the frame does it in PostLateUpdate).
    void Update();

private:
    World& world_;
    std::vector<VirtualCamera*> live_;
    Ref<VirtualCamera> active_;
    std::uint64_t nextActivation_ = 1;
    VirtualCamera::Pose from_;
    float blendLeft_ = 0, blendTotal_ = 0;
    int hook_ = 0;
};

} // namespace engine
