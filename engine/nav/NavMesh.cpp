/*
 * Forwards the static queries and area costs to the NavMeshSystem of the current World. The system
 * is looked up on each call and nothing is cached here, so a call acts on whichever World is
 * current at that moment. Only the area names are resolved locally.
 */
#include "engine/nav/NavMesh.h"

#include "engine/core/World.h"
#include "engine/nav/NavMeshSystem.h"

namespace engine {

namespace {
NavMeshSystem& Nav() {
    return World::Current().Get<NavMeshSystem>();
}
} // namespace

bool NavMesh::SamplePosition(const Vector3& p, NavMeshHit& hit, float maxDistance, int areaMask) {
    return Nav().SamplePosition(p, hit, maxDistance, areaMask);
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path) {
    return Nav().CalculatePath(from, to, areaMask, path);
}

bool NavMesh::Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit, int areaMask) {
    return Nav().Raycast(from, to, hit, areaMask);
}

void NavMesh::SetAreaCost(int areaIndex, float cost) {
    Nav().SetAreaCost(areaIndex, cost);
}
float NavMesh::GetAreaCost(int areaIndex) {
    return Nav().GetAreaCost(areaIndex);
}

// The match is exact and case-sensitive, so "walkable" gives -1. That is also the value of
// AllAreas, so test the result before using it as an index or in a mask.
int NavMesh::GetAreaFromName(std::string_view name) {
    if (name == "Walkable") return 0;
    if (name == "Not Walkable") return 1;
    if (name == "Jump") return 2;
    return -1;
}

NavMeshTriangulation NavMesh::CalculateTriangulation() {
    return Nav().CalculateTriangulation();
}
int NavMesh::version() {
    return Nav().meshVersion();
}

} // namespace engine
