/*
 * Adds one object's box or triangles to the bake input, using its local-to-world matrix.
 */
#include "engine/nav/NavMeshSource.h"

#include "engine/core/Transform.h"
#include "engine/nav/NavMeshBuildInput.h"

namespace engine {

void NavMeshSource::AppendTo(NavMeshBuildGeometry& out, int areaOverride) const {
    const Matrix4x4 m = transform()->localToWorldMatrix();
    // Zero is a valid override; a negative value means none.
    const int a = areaOverride >= 0 ? areaOverride : area;
    if (shape == Shape::Box)
        out.AddBox(m, center, size, a);
    else
        out.AddMesh(m, vertices, indices, a);
}

} // namespace engine
