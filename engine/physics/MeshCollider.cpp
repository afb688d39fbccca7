/*
 * Checks and stores the triangle data that ScaledShape in Collider reads directly through
 * vertices() and indices().
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> indices) {
    bool ok = indices.size() % 3 == 0;
    // Every index must name an existing vertex; an empty mesh passes.
    for (int i : indices) ok = ok && i >= 0 && static_cast<std::size_t>(i) < vertices.size();
    if (!ok) {
        Debug::LogError("Mesh collider on '{0}': {1} indices for {2} vertices are not whole triangles in range; "
                        "mesh dropped",
                        gameObject() ? gameObject()->name : std::string(), indices.size(), vertices.size());
        vertices.clear();
        indices.clear();
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ShapeChanged();
}

// Defaults suffice because the Mesh case in ScaledShape takes no sizes from here, only the zero
// centre.
Collider::LocalShape MeshCollider::localShape() const { return {}; }

} // namespace engine
