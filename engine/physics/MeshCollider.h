#pragma once
#include "engine/physics/Collider.h"

#include <vector>

namespace engine {

// A triangle mesh in the transform's local space (three indices per triangle). Meant for static
// geometry; on a moving (non-kinematic) body it collides as the convex hull of its vertices.
class MeshCollider : public Collider {
public:
    MeshCollider() : Collider(ColliderType::Mesh) {}

    // Indices out of range or a count not divisible by three drop the mesh with an error line.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> indices);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }

protected:
    LocalShape localShape() const override;

private:
    std::vector<Vector3> vertices_;
    std::vector<int> indices_;
};

} // namespace engine
