/*
 * Works out where a virtual camera wants the view. While enabled it is registered with
 * VirtualCameraSystem, which picks one camera and applies its pose. ComputePose starts from the
 * camera's own transform, then applies body, aim, collider and noise in that order, each step
 * building on the last.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/VirtualCameraCollider.h"
#include "engine/render/VirtualCameraSystem.h"

#include <cmath>

namespace engine {

VirtualCamera::VirtualCamera() = default;
VirtualCamera::~VirtualCamera() = default;

void VirtualCamera::InternalEnable() { World::Current().Get<VirtualCameraSystem>().Register(this); }
void VirtualCamera::InternalDisable() {
    if (auto* s = World::Current().Find<VirtualCameraSystem>()) s->Unregister(this);
}

bool VirtualCamera::isLive() const {
    auto* s = World::Current().Find<VirtualCameraSystem>();
    return s && s->active() == this;
}

namespace {
// Smooth noise in -1..1: three sines at unrelated rates, so the shake never visibly repeats.
float Wobble(float t, float seed) {
    return (std::sin(t * 6.2832f + seed) * 0.5f + std::sin(t * 14.13f + seed * 1.7f) * 0.3f +
            std::sin(t * 27.61f + seed * 2.9f) * 0.2f);
}

} // namespace

VirtualCamera::Pose VirtualCamera::ApplyNoise(Pose p, float time) const {
    // Either gain at zero switches the noise off entirely.
    if (noise.amplitudeGain == 0.f || noise.frequencyGain == 0.f) return p;
    const float t = time * noise.frequency * noise.frequencyGain;
    const float a = noise.amplitudeGain;
    // Each axis has its own seed, so the axes do not swing in step. A 1.5 degree amplitude with a
    // gain of 2 turns by at most 3 degrees.
    const Vector3 rot{Wobble(t, 0.3f) * noise.rotationAmplitude.x, Wobble(t, 2.1f) * noise.rotationAmplitude.y,
                      Wobble(t, 4.7f) * noise.rotationAmplitude.z};
    const Vector3 pos{Wobble(t, 1.3f) * noise.positionAmplitude.x, Wobble(t, 3.4f) * noise.positionAmplitude.y,
                      Wobble(t, 5.9f) * noise.positionAmplitude.z};
    // The offset uses the rotation before it is shaken, so it follows the steady view's axes.
    p.position += p.rotation * (pos * a);
    p.rotation = p.rotation * Euler(rot * a);
    return p;
}

VirtualCamera::Pose VirtualCamera::ComputePose(float time, float) {
    Pose p;
    const Transform* self = transform();
    p.position = self->position();
    p.rotation = self->rotation();
    p.fieldOfView = fieldOfView;
    const Transform* f = follow.get();
    if (body == Body::Follow && f) p.position = f->TransformPoint(followOffset);
    if (aim == Aim::SameAsFollowTarget && f) p.rotation = f->rotation();
    else if (aim == Aim::LookAt) {
        // Aiming measures from the position after the follow step. A target almost on the camera
        // gives no direction, so the rotation is kept.
        if (const Transform* l = lookAt.get(); l && Distance(l->position(), p.position) > 1e-4f)
            p.rotation = LookRotation(l->position() - p.position);
    }
    if (f && body == Body::Follow) {
        // Pulling in comes after aiming and moves only the position, so the view direction stays.
        // Noise follows and is not checked against walls.
        if (const auto* c = GetComponent<VirtualCameraCollider>(); c && c->isActiveAndEnabled())
            p.position = c->Pull(f->position(), p.position);
    }
    return ApplyNoise(p, time);
}

} // namespace engine
