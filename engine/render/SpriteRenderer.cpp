/*
 * Draws a sprite as one quad, transformed on the CPU and appended to the view's shared vertex and
 * index lists under a matching dynamic batch. Sprites without an image, fully transparent or
 * outside the frustum add nothing.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"

namespace engine {

SpriteRenderer::SpriteRenderer() { SetSharedMaterial(DefaultMaterials::Sprite()); }

void SpriteRenderer::Collect(CameraView& view, const CameraContext& camera) {
    if (!sprite || color.a <= 0.f) return;
    const Matrix4x4& m = worldMatrix();
    const Vector2 size = sprite->size();
    const Vector2 pivot = sprite->pivot();
    // The pivot sits at the local origin: a sprite of 1 by 0.5 units with pivot (0.5, 0) spans x
    // from -0.5 to 0.5 and y from 0 to 0.5.
    const float x0 = -pivot.x * size.x, x1 = x0 + size.x;
    const float y0 = -pivot.y * size.y, y1 = y0 + size.y;
    const Vector3 corners[4] = {Vector3(m * Vector4(x0, y0, 0, 1)), Vector3(m * Vector4(x1, y0, 0, 1)),
                                Vector3(m * Vector4(x1, y1, 0, 1)), Vector3(m * Vector4(x0, y1, 0, 1))};
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    if (!camera.SphereVisible(centre, glm::length(corners[2] - corners[0]) * 0.5f)) return;
    // Only after culling, so that isVisible() stays false for a sprite this test rejects.
    MarkVisible();
    const Material* mat = sharedMaterial() ? sharedMaterial().get() : DefaultMaterials::Sprite().get();
    Vector4 uv = sprite->uv();
    // Flipping swaps texture coordinates and leaves the corners, so the quad stays in place.
    if (flipX) std::swap(uv.x, uv.z);
    if (flipY) std::swap(uv.y, uv.w);
    const Color c = mat->color();
    const std::uint32_t packed = PackColor({color.r * c.r, color.g * c.g, color.b * c.b, color.a * c.a});
    DynamicBatch state;
    state.texture = sprite->texture().get();
    state.queue = mat->renderQueue();
    state.sortingOrder = sortingOrder;
    state.distance = glm::dot(centre - camera.position, camera.forward);
    DynamicBatch& b = view.Batch(state);
    // Indices count from the start of the view's vertex list, so base must be read before the four
    // corners are pushed.
    const auto base = static_cast<std::uint32_t>(view.vertices.size());
    view.vertices.push_back({corners[0], {uv.x, uv.y}, packed});
    view.vertices.push_back({corners[1], {uv.z, uv.y}, packed});
    view.vertices.push_back({corners[2], {uv.z, uv.w}, packed});
    view.vertices.push_back({corners[3], {uv.x, uv.w}, packed});
    view.indices.insert(view.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    b.indexCount += 6;
}

} // namespace engine
