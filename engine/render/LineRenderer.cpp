/*
 * Turns a list of points into a ribbon of triangles facing the camera. Collect gathers the points
 * in world space and hands them to BuildStrip, which appends vertices and indices to the view
 * under a batch chosen from the material.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"

namespace engine {

LineRenderer::LineRenderer() { SetSharedMaterial(DefaultMaterials::Line()); }

// An index out of range is ignored; the list grows only through SetPositionCount or SetPositions.
void LineRenderer::SetPosition(int index, const Vector3& p) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<std::size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<std::size_t>(index)] : Vec3::zero;
}

void LineRenderer::Collect(CameraView& view, const CameraContext& camera) {
    if (positions_.size() < 2) return;
    scratch_.clear();
    const Matrix4x4& m = worldMatrix();
    for (const Vector3& p : positions_) scratch_.push_back(useWorldSpace ? p : Vector3(m * Vector4(p, 1.f)));
    // Repeating the first point closes the ring, so the end width and colour are reached back at
    // the start.
    if (loop) scratch_.push_back(scratch_.front());
    const Material* mat = sharedMaterial() ? sharedMaterial().get() : DefaultMaterials::Line().get();
    MarkVisible();
    BuildStrip(view, camera, scratch_.data(), nullptr, static_cast<int>(scratch_.size()), startWidth, endWidth,
               startColor, endColor, *mat, sortingOrder);
}

// The optional t gives each point its place from start to end; without it points are spaced evenly
// by index, so the second of five gets 0.25. Fewer than two points add nothing, which also keeps
// that division from zero.
void BuildStrip(CameraView& view, const CameraContext& camera, const Vector3* points, const float* t, int count,
                float startWidth, float endWidth, const Color& startColor, const Color& endColor,
                const Material& material, int sortingOrder) {
    if (count < 2) return;
    const Color tint = material.color();
    DynamicBatch state;
    state.texture = material.mainTexture().get();
    state.queue = material.renderQueue();
    state.sortingOrder = sortingOrder;
    state.blend = material.dstBlend() == BlendFactor::One ? BlendMode::Additive : BlendMode::Alpha;
    Vector3 centre(0);
    for (int i = 0; i < count; ++i) centre += points[i];
    centre /= static_cast<float>(count);
    // Depth of the strip's average point along the view direction, one value for the whole strip.
    state.distance = glm::dot(centre - camera.position, camera.forward);
    DynamicBatch& b = view.Batch(state);
    const auto base = static_cast<std::uint32_t>(view.vertices.size());
    for (int i = 0; i < count; ++i) {
        const float k = t ? t[i] : static_cast<float>(i) / (count - 1);
        // Tangent from the neighbours; the strip widens across it, facing the camera.
        const Vector3 a = points[i > 0 ? i - 1 : i], c = points[i + 1 < count ? i + 1 : i];
        Vector3 side = glm::cross(c - a, points[i] - camera.position);
        const float len = glm::length(side);
        // The cross product vanishes where neighbours coincide or the line runs straight at the
        // camera, so the camera's right stands in.
        side = len > 1e-6f ? side / len : camera.right;
        const float half = Mathf::LerpUnclamped(startWidth, endWidth, k) * 0.5f;
        Color col = Color::Lerp(startColor, endColor, k);
        col = {col.r * tint.r, col.g * tint.g, col.b * tint.b, col.a * tint.a};
        const std::uint32_t packed = PackColor(col);
        view.vertices.push_back({points[i] - side * half, {k, 0}, packed});
        view.vertices.push_back({points[i] + side * half, {k, 1}, packed});
    }
    // Two triangles join each pair of neighbouring points: three points make 6 vertices and 12
    // indices. The count added to the batch below must match what is pushed here.
    for (std::uint32_t i = 0; i + 1 < static_cast<std::uint32_t>(count); ++i) {
        const std::uint32_t v = base + i * 2;
        view.indices.insert(view.indices.end(), {v, v + 2, v + 1, v + 1, v + 2, v + 3});
    }
    b.indexCount += static_cast<std::uint32_t>((count - 1) * 6);
}

} // namespace engine
