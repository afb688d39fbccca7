#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {

struct NavMeshBuildGeometry;

// Geometry marked for the bake, in the object's local space: a box, or triangles of its own.
// Walkable where its faces are flat enough; solid (blocking) everywhere else.
class NavMeshSource : public SwitchableComponent {
public:
    enum class Shape { Box, Mesh };

    Shape shape = Shape::Box;
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};
    std::vector<Vector3> vertices; // Mesh: local-space points
    std::vector<int> indices;      // Mesh: three per triangle
    int area = 0;                  // 0 Walkable, 1 Not Walkable, 2 Jump, ... up to 15

    // Appends the shape in world space with `areaOverride` (>= 0) in place of its own area.
    void AppendTo(NavMeshBuildGeometry& out, int areaOverride = -1) const;
};

} // namespace engine
