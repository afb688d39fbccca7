#pragma once
#include "engine/core/Math.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/NavMeshTriangulation.h"

#include <string_view>

namespace engine {

// Queries over every loaded mesh, and the area costs that paths weigh.
class NavMesh {
public:
    static constexpr int AllAreas = -1;

    // The mesh point nearest `sourcePosition` (straight 3D distance) no farther than `maxDistance`.
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                               int areaMask);
    // Corners from the mesh point nearest `sourcePosition` toward `targetPosition`. True for a complete or
    // partial path; the status tells which.
    static bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                              NavMeshPath& path);
    // Walks the mesh surface from `sourcePosition` toward `targetPosition`; true (with the wall in `hit`)
    // when an edge of the mesh stops it first. A source off every mesh counts as blocked where it stands.
    static bool Raycast(const Vector3& sourcePosition, const Vector3& targetPosition, NavMeshHit& hit,
                        int areaMask);

    // Areas 0..15: 0 "Walkable", 1 "Not Walkable", 2 "Jump". Costs multiply distance (at least 1).
    static void SetAreaCost(int areaIndex, float cost);
    static float GetAreaCost(int areaIndex);
    static int GetAreaFromName(std::string_view name); // -1 when unknown

    // Every walkable triangle of the loaded meshes, in world space (debug view, tools).
    static NavMeshTriangulation CalculateTriangulation();
    // Changes whenever a mesh is baked or removed.
    static int version();
};

} // namespace engine
