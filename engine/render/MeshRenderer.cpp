/*
 * Turns a mesh and its materials into draw items for a camera. Collect tests a bounding sphere in
 * world space, chooses a detail level from its size on screen and files one item per material as
 * opaque or blended. bounds() gives the matching world box.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"

namespace engine {

MeshRenderer::MeshRenderer(PrimitiveType primitive, std::shared_ptr<Material> m) : mesh_(Mesh::Primitive(primitive)) {
    if (m) SetSharedMaterial(std::move(m));
}

Bounds MeshRenderer::bounds() {
    Bounds b;
    if (!mesh_) {
        b.center = transform()->position();
        return b;
    }
    const Matrix4x4& m = worldMatrix();
    const Bounds& local = mesh_->bounds();
    b.center = Vector3(m * Vector4(local.center, 1.f));
    // Extents of the transformed box: |M| times the local extents.
    const glm::mat3 r(m);
    // Absolute values stop the axes from cancelling each other: a unit cube turned 45 degrees
    // about y gets x and z extents of about 0.71 instead of 0.5.
    const glm::mat3 a(glm::abs(r[0]), glm::abs(r[1]), glm::abs(r[2]));
    b.extents = a * local.extents;
    return b;
}

void MeshRenderer::Collect(CameraView& view, const CameraContext& camera) {
    if (!mesh_ || mesh_->triangles.empty()) return;
    const Matrix4x4& m = worldMatrix();
    const Vector3 centre = Vector3(m * Vector4(mesh_->bounds().center, 1.f));
    // The columns' lengths are the axis scales; the largest keeps the sphere around the mesh under
    // uneven scaling.
    const float scale = std::max({glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))});
    if (!camera.SphereVisible(centre, mesh_->boundingRadius() * scale)) return;
    MarkVisible();
    const float distance = glm::dot(centre - camera.position, camera.forward);
    const Mesh* drawn = mesh_->ForPixelRadius(camera.PixelRadius(mesh_->boundingRadius() * scale, distance));
    const auto& mats = sharedMaterials();
    // An empty material list still gets one pass, and it or a null entry uses the default lit
    // material.
    const std::size_t passes = mats.empty() ? 1 : mats.size();
    for (std::size_t i = 0; i < passes; ++i) {
        const Material* mat = i < mats.size() && mats[i] ? mats[i].get() : DefaultMaterials::Lit().get();
        DrawItem item{drawn, mat, m, mat->color(), distance, mat->renderQueue(), sortingOrder};
        if (mat->transparent()) view.blendedItems.push_back(item);
        else view.opaque.push_back(item);
    }
}

GameObject* CreatePrimitive(PrimitiveType type, const std::string& name, Transform* parent) {
    // Must follow the order of PrimitiveType, whose value is the index.
    static const char* names[] = {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad"};
    GameObject* go = GameObject::Create(name.empty() ? names[static_cast<int>(type)] : name, parent);
    go->AddComponent<MeshRenderer>(type);
    return go;
}

} // namespace engine
