/*
 * Computes the pose of a camera orbiting its follow target. Both axes are first brought into
 * range, then the vertical one picks a height and radius between two rings and the horizontal one
 * turns that offset. A collider on the same object may pull the result in before the camera is
 * aimed and noise is added.
 */
#include "engine/render/FreeLookCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/VirtualCameraCollider.h"

namespace engine {

void FreeLookCamera::Axis::Clamp() {
    if (wrap) {
        const float span = maxValue - minValue;
        // With 0 to 360, 370 becomes 10 and -30 becomes 330.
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
    // At y = 0.25 the default rings give k = 0.5, height 1.45 and radius 2.15. Both halves reach
    // the middle ring at 0.5, so there is no jump.
    const Orbit& lo = y < 0.5f ? orbits[2] : orbits[1];
    const Orbit& hi = y < 0.5f ? orbits[1] : orbits[0];
    const float k = y < 0.5f ? y * 2.f : (y - 0.5f) * 2.f;
    const float height = Mathf::Lerp(lo.height, hi.height, k), radius = Mathf::Lerp(lo.radius, hi.radius, k);
    // Angle 0 stands behind the target (towards -z), growing clockwise seen from above.
    const Quaternion around = AngleAxis(xAxis.value, Vec3::up);
    const Vector3 wanted = f->position() + around * Vector3(0, height, -radius);
    p.position = wanted;
    if (const auto* c = GetComponent<VirtualCameraCollider>(); c && c->isActiveAndEnabled())
        p.position = c->Pull(l->position(), wanted);
    // Too close together there is no direction to look along, so the rotation is left alone.
    if (Distance(l->position(), p.position) > 1e-4f) p.rotation = LookRotation(l->position() - p.position);
    return ApplyNoise(p, time);
}

} // namespace engine
