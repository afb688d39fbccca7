#include "engine/render/VirtualCamera.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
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

Vector3 Pull(const Vector3& target, const Vector3& wanted, const VirtualCameraCollider& c) {
    const Vector3 d = wanted - target;
    const float len = glm::length(d);
    if (len <= c.minimumDistanceFromTarget) return wanted;
    RaycastHit hit;
    if (!Physics::SphereCast(target, c.radius, d / len, hit, len, c.collideAgainst, QueryTriggerInteraction::Ignore))
        return wanted;
    const float keep = std::max(c.minimumDistanceFromTarget, hit.distance);
    return target + d / len * keep;
}
} // namespace

VirtualCamera::Pose VirtualCamera::ApplyNoise(Pose p, float time) const {
    if (noise.amplitudeGain == 0.f || noise.frequencyGain == 0.f) return p;
    const float t = time * noise.frequency * noise.frequencyGain;
    const float a = noise.amplitudeGain;
    const Vector3 rot{Wobble(t, 0.3f) * noise.rotationAmplitude.x, Wobble(t, 2.1f) * noise.rotationAmplitude.y,
                      Wobble(t, 4.7f) * noise.rotationAmplitude.z};
    const Vector3 pos{Wobble(t, 1.3f) * noise.positionAmplitude.x, Wobble(t, 3.4f) * noise.positionAmplitude.y,
                      Wobble(t, 5.9f) * noise.positionAmplitude.z};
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
        if (const Transform* l = lookAt.get(); l && Distance(l->position(), p.position) > 1e-4f)
            p.rotation = LookRotation(l->position() - p.position);
    }
    if (f && body == Body::Follow) {
        if (const auto* c = GetComponent<VirtualCameraCollider>(); c && c->isActiveAndEnabled())
            p.position = Pull(f->position(), p.position, *c);
    }
    return ApplyNoise(p, time);
}

// ---------------------------------------------------------------- free look

void FreeLookCamera::Axis::Clamp() {
    if (wrap) {
        const float span = maxValue - minValue;
        if (span > 0) value = minValue + Mathf::Repeat(value - minValue, span);
    } else {
        value = Mathf::Clamp(value, minValue, maxValue);
    }
}

FreeLookCamera::FreeLookCamera() { body = Body::Follow; }

VirtualCamera::Pose FreeLookCamera::ComputePose(float time, float) {
    Pose p;
    p.fieldOfView = fieldOfView;
    xAxis.Clamp();
    yAxis.Clamp();
    const Transform* f = follow.get();
    const Transform* l = lookAt.get() ? lookAt.get() : f;
    if (!f) {
        p.position = transform()->position();
        p.rotation = transform()->rotation();
        return ApplyNoise(p, time);
    }
    // Below the middle ring slide from bottom to middle, above it from middle to top.
    const float y = yAxis.maxValue > yAxis.minValue ? (yAxis.value - yAxis.minValue) / (yAxis.maxValue - yAxis.minValue)
                                                    : 0.5f;
    const Orbit& lo = y < 0.5f ? orbits[2] : orbits[1];
    const Orbit& hi = y < 0.5f ? orbits[1] : orbits[0];
    const float k = y < 0.5f ? y * 2.f : (y - 0.5f) * 2.f;
    const float height = Mathf::Lerp(lo.height, hi.height, k), radius = Mathf::Lerp(lo.radius, hi.radius, k);
    // Angle 0 stands behind the target (towards -z), growing clockwise seen from above.
    const Quaternion around = AngleAxis(xAxis.value, Vec3::up);
    const Vector3 wanted = f->position() + around * Vector3(0, height, -radius);
    p.position = wanted;
    if (const auto* c = GetComponent<VirtualCameraCollider>(); c && c->isActiveAndEnabled())
        p.position = Pull(l->position(), wanted, *c);
    if (Distance(l->position(), p.position) > 1e-4f) p.rotation = LookRotation(l->position() - p.position);
    return ApplyNoise(p, time);
}

} // namespace engine
