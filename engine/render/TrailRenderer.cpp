/*
 * Records where a moving object has been and draws the record as a strip. Simulate ages the
 * points, drops expired ones from the front and adds new ones at the back, so the deque stays
 * oldest first; Collect walks it backwards into scratch arrays for BuildStrip.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"

namespace engine {

TrailRenderer::TrailRenderer() { SetSharedMaterial(DefaultMaterials::Line()); }

void TrailRenderer::InternalEnable() {
    // A trail switched back on starts from where the object is, not from where it was switched off.
    points_.clear();
    Renderer::InternalEnable();
}

void TrailRenderer::Clear() { points_.clear(); }

void TrailRenderer::Simulate(float deltaTime, float) {
    for (Point& p : points_) p.age += deltaTime;
    while (!points_.empty() && points_.front().age >= time) points_.pop_front();
    const Vector3 here = transform()->position();
    if (emitting) {
        // While points remain, a new one needs enough movement: at 0.1, a step of 0.05 adds
        // nothing.
        if (points_.empty() || Distance(points_.back().position, here) >= minVertexDistance)
            points_.push_back({here, 0.f});
    }
}

void TrailRenderer::Collect(CameraView& view, const CameraContext& camera) {
    // Leaving on a zero time also protects the division by it below.
    if (points_.empty() || time <= 0) return;
    scratchPositions_.clear();
    scratchT_.clear();
    // Newest first: the head sits on the object while it emits.
    if (emitting) {
        scratchPositions_.push_back(transform()->position());
        scratchT_.push_back(0.f);
    }
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
        scratchPositions_.push_back(it->position);
        // Runs from 0 at the head to 1 at the tail: age 0.25 with time 0.5 gives 0.5. The clamp
        // covers a time lowered since the last Simulate.
        scratchT_.push_back(std::min(1.f, it->age / time));
    }
    if (scratchPositions_.size() < 2) return;
    const Material* mat = sharedMaterial() ? sharedMaterial().get() : DefaultMaterials::Line().get();
    MarkVisible();
    BuildStrip(view, camera, scratchPositions_.data(), scratchT_.data(), static_cast<int>(scratchPositions_.size()),
               startWidth, endWidth, startColor, endColor, *mat, sortingOrder);
}

} // namespace engine
