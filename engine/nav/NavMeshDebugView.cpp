/*
 * Copies the current navigation triangles into a render mesh on this object. Start creates the
 * mesh and its renderer and fills it once; LateUpdate then compares version numbers and refills it
 * after a change.
 */
#include "engine/nav/NavMeshDebugView.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void NavMeshDebugView::Start() {
    mesh_ = std::make_shared<Mesh>();
    mesh_->name = "NavMesh";
    MeshRenderer* r = GetComponent<MeshRenderer>();
    if (!r) r = gameObject()->AddComponent<MeshRenderer>();
    auto m = Material::Create(color, "Unlit/Color");
    m->SetRenderQueue(RenderQueue::Transparent);
    r->SetMaterial(std::move(m));
    r->SetMesh(mesh_);
    Rebuild();
}

void NavMeshDebugView::LateUpdate() {
    if (NavMesh::version() != shownVersion_) Rebuild();
}

void NavMeshDebugView::Rebuild() {
    // Stored before the triangles are fetched, so a version change during the fetch triggers
    // another rebuild next frame.
    shownVersion_ = NavMesh::version();
    const NavMeshTriangulation t = NavMesh::CalculateTriangulation();
    const Transform* self = transform();
    mesh_->vertices.clear();
    mesh_->triangles.clear();
    mesh_->vertices.reserve(t.vertices.size());
    for (const Vector3& v : t.vertices)
        mesh_->vertices.push_back(self->InverseTransformPoint(v + Vec3::up * lift));
    mesh_->triangles.assign(t.indices.begin(), t.indices.end());
    mesh_->normals.assign(mesh_->vertices.size(), Vec3::up);
    mesh_->uv.assign(mesh_->vertices.size(), Vector2(0));
    mesh_->RecalculateBounds();
    mesh_->Apply();
}

} // namespace engine
