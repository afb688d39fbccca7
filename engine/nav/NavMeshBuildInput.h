#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {

class OffMeshLink;

// What a bake is told about the agent and the voxel grid.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.f;
    float agentSlope = 45.f;   // degrees
    float agentClimb = 0.75f;  // step height
    float voxelSize = 0.f;     // 0: a third of the radius
    int tileSize = 0;          // voxels per tile side; 0: 128
    float minRegionArea = 2.f; // square metres; smaller islands are dropped
};

// World-space triangles with an area index each (1 = not walkable: solid, never walked on).
struct NavMeshBuildGeometry {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    std::vector<int> areas; // one per triangle

    // A box of `size` around `center` in the space of `localToWorld`.
    void AddBox(const Matrix4x4& localToWorld, const Vector3& center, const Vector3& size, int area);
    // A sphere, and a capsule along `axis` (`height` end to end, caps included), as low-poly hulls.
    void AddSphere(const Vector3& center, float radius, int area);
    void AddCapsule(const Vector3& center, const Vector3& axis, float radius, float height, int area);
    // Triangles in the space of `localToWorld`; out-of-range indices are skipped.
    void AddMesh(const Matrix4x4& localToWorld, const std::vector<Vector3>& vertices,
                 const std::vector<int>& indices, int area);
    std::size_t triangleCount() const { return areas.size(); }
};

// An authored link as the bake sees it (world space).
struct NavMeshBuildLink {
    Vector3 start{0, 0, 0};
    Vector3 end{0, 0, 0};
    bool bidirectional = true;
    float costOverride = -1.f; // < 0: the area's cost
    int area = 2;
    bool activated = true;
    int costArea = -1; // Detour area that carries the override cost (set by the system), -1: none
    Ref<OffMeshLink> link;
};

} // namespace engine
