#pragma once
#include "engine/core/Math.h"

#include <vector>

namespace engine {

// The walkable triangles of every loaded mesh in world space, for drawing and tools.
struct NavMeshTriangulation {
    std::vector<Vector3> vertices;
    std::vector<int> indices; // three per triangle
    std::vector<int> areas;   // one per triangle
};

} // namespace engine
