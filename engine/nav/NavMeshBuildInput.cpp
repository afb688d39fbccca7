/*
 * Collects shapes for a bake into one list of triangles, with three indices and one area for each.
 * Every shape offsets its indices by the vertices already present, so shapes can be added in any
 * order. Spheres are built as capsules and capsules as meshes, while boxes append their triangles
 * directly.
 */
#include "engine/nav/NavMeshBuildInput.h"

#include <algorithm>
#include <cmath>

namespace engine {

void NavMeshBuildGeometry::AddBox(const Matrix4x4& m, const Vector3& center, const Vector3& size, int area) {
    const Vector3 h = size * 0.5f;
    const int base = static_cast<int>(vertices.size());
    // The bits of i pick the side on x, y and z: corner 5 (binary 101) is +x, -y, +z. The face
    // table below relies on this numbering.
    for (int i = 0; i < 8; ++i) {
        const Vector3 local =
            center + Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        vertices.push_back(Vector3(m * Vector4(local, 1.f)));
    }
    // Two triangles per face; winding does not matter to the bake (it reads the slope both ways).
    static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                         {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    // Each face is split along its first and third corner: {0, 1, 3, 2} gives triangles 0, 1, 3
    // and 0, 3, 2.
    for (const auto& f : kFaces) {
        indices.insert(indices.end(),
                       {base + f[0], base + f[1], base + f[2], base + f[0], base + f[2], base + f[3]});
        areas.insert(areas.end(), {area, area});
    }
}

void NavMeshBuildGeometry::AddSphere(const Vector3& center, float radius, int area) {
    // A height of two radii leaves no straight part.
    AddCapsule(center, Vec3::up, radius, 2.f * radius, area);
}

void NavMeshBuildGeometry::AddCapsule(const Vector3& center, const Vector3& axis, float radius, float height,
                                      int area) {
    // Rings of a sphere split at its equator and pulled apart by the straight part; the cells of the
    // bake are coarser than the facets.
    constexpr int kSegments = 12, kRings = 6;
    const Quaternion toAxis = FromToRotation(Vec3::up, Normalized(axis));
    // Half the straight part: height 2 and radius 0.5 give 0.5. A height below two radii is
    // clamped to 0 and yields a full sphere, taller than asked.
    const float half = std::max(0.f, height * 0.5f - radius);
    std::vector<Vector3> verts;
    std::vector<int> idx;
    for (int r = 0; r <= kRings; ++r) {
        const float phi = Mathf::PI * static_cast<float>(r) / kRings; // 0 at the top
        const float y = std::cos(phi) * radius + (r <= kRings / 2 ? half : -half);
        const float ring = std::sin(phi) * radius;
        for (int s = 0; s < kSegments; ++s) {
            const float th = 2.f * Mathf::PI * static_cast<float>(s) / kSegments;
            verts.push_back(center + toAxis * Vector3(std::cos(th) * ring, y, std::sin(th) * ring));
        }
        if (r == kRings / 2) {
            // The same equator again for the lower half, so the straight part gets its own faces.
            for (int s = 0; s < kSegments; ++s) {
                const float th = 2.f * Mathf::PI * static_cast<float>(s) / kSegments;
                verts.push_back(center + toAxis * Vector3(std::cos(th) * ring, -half, std::sin(th) * ring));
            }
        }
    }
    // Seven rings plus the repeated equator make 8 rows, 96 vertices in all. The modulo joins the
    // last segment to the first.
    const int rows = kRings + 2;
    for (int r = 0; r + 1 < rows; ++r)
        for (int s = 0; s < kSegments; ++s) {
            const int a = r * kSegments + s, b = r * kSegments + (s + 1) % kSegments;
            const int c = a + kSegments, d = b + kSegments;
            idx.insert(idx.end(), {a, c, b, b, c, d});
        }
    // The vertices are already in world space, hence the identity matrix.
    AddMesh(Matrix4x4(1.f), verts, idx, area);
}

void NavMeshBuildGeometry::AddMesh(const Matrix4x4& m, const std::vector<Vector3>& verts,
                                   const std::vector<int>& idx, int area) {
    const int base = static_cast<int>(vertices.size());
    const int n = static_cast<int>(verts.size());
    for (const Vector3& v : verts)
        vertices.push_back(Vector3(m * Vector4(v, 1.f)));
    // One or two indices left over at the end are ignored.
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
        const int a = idx[t], b = idx[t + 1], c = idx[t + 2];
        // Checked before anything is appended, so a skipped triangle adds neither indices nor an
        // area and the two lists stay in step.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        indices.insert(indices.end(), {base + a, base + b, base + c});
        areas.push_back(area);
    }
}

} // namespace engine
