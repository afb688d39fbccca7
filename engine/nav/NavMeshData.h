#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/nav/NavMeshBuildInput.h"
#include "engine/nav/NavMeshTriangulation.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <vector>

namespace engine {

class OffMeshLink;

// One baked mesh (one surface's): the Detour mesh, its query object and its authored links.
class NavMeshData {
public:
    struct Link {
        Ref<OffMeshLink> link;
        dtPolyRef poly = 0; // 0 when the link's start lies on no tile
        int area = 2;
        bool connected = false; // both ends reached the mesh
    };

    NavMeshData(dtNavMesh* mesh, NavMeshBuildSettings settings, std::vector<Link> links);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    dtNavMesh* mesh() const { return mesh_; }
    dtNavMeshQuery* query() const { return query_; }
    const NavMeshBuildSettings& settings() const { return settings_; }
    const std::vector<Link>& links() const { return links_; }

    // The polygon point nearest to p by straight 3D distance, within the box p +- halfExtents.
    bool FindNearest(const Vector3& p, const Vector3& halfExtents, const dtQueryFilter& filter,
                     dtPolyRef& ref, Vector3& point, float& distanceSq) const;
    // Our area index of a polygon, and its area bit (0 for a disabled link).
    int AreaOf(dtPolyRef ref) const;
    unsigned short FlagsOf(dtPolyRef ref) const;
    // The link behind an off-mesh polygon, or null.
    const Link* LinkOf(dtPolyRef ref) const;
    void SetLinkActivated(std::size_t index, bool on);
    void AppendTriangulation(NavMeshTriangulation& out) const;

private:
    dtNavMesh* mesh_;
    dtNavMeshQuery* query_;
    NavMeshBuildSettings settings_;
    std::vector<Link> links_;
};

// Vector3 <-> Detour's float[3].
inline const float* DtVec(const Vector3& v) {
    return &v.x;
}
inline float* DtVec(Vector3& v) {
    return &v.x;
}

} // namespace engine
