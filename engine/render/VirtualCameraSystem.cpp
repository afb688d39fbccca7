#include "engine/render/VirtualCameraSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace engine {

VirtualCameraSystem::VirtualCameraSystem(World& world) : world_(world) {
    // After LateUpdate (rigs and game code have moved the targets), before particles, trails and drawing.
    hook_ = world.AddHook(FramePhase::PostLateUpdate, 50, [this] { Update(); });
}

VirtualCameraSystem::~VirtualCameraSystem() { world_.RemoveHook(hook_); }

void VirtualCameraSystem::Register(VirtualCamera* vc) {
    if (std::find(live_.begin(), live_.end(), vc) != live_.end()) return;
    vc->activation_ = nextActivation_++;
    live_.push_back(vc);
}

void VirtualCameraSystem::Unregister(VirtualCamera* vc) { std::erase(live_, vc); }

void VirtualCameraSystem::Update() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* vc : live_)
        if (!best || vc->priority > best->priority ||
            (vc->priority == best->priority && vc->activation_ > best->activation_))
            best = vc;
    Camera* cam = Camera::main();
    if (!best || !cam) {
        active_ = best;
        blendLeft_ = 0;
        return;
    }
    Transform* t = cam->transform();
    if (best != active_.get()) {
        // Blend from wherever the view is now: the last camera, or the rig that moved the camera itself.
        from_ = {t->position(), t->rotation(), cam->fieldOfView};
        blendTotal_ = blendLeft_ = best->blendTime;
        active_ = best;
    }
    const float dt = Time::deltaTime();
    VirtualCamera::Pose p = best->ComputePose(Time::unscaledTime(), dt);
    if (blendLeft_ > 0 && blendTotal_ > 0) {
        blendLeft_ = std::max(0.f, blendLeft_ - Time::unscaledDeltaTime());
        const float u = 1.f - blendLeft_ / blendTotal_;
        const float k = u * u * (3.f - 2.f * u); // ease in and out
        p.position = Lerp(from_.position, p.position, k);
        p.rotation = Slerp(from_.rotation, p.rotation, k);
        p.fieldOfView = Mathf::Lerp(from_.fieldOfView, p.fieldOfView, k);
    }
    t->SetPositionAndRotation(p.position, p.rotation);
    cam->fieldOfView = p.fieldOfView;
}

} // namespace engine
