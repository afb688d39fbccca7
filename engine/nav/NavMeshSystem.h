#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/NavMeshTriangulation.h"

#include <DetourNavMeshQuery.h>
#include <DetourObstacleAvoidance.h>

#include <array>
#include <memory>
#include <vector>

namespace engine {

class NavMeshAgent;
class NavMeshSurface;
class OffMeshLink;

// The navigation of one World: every baked mesh (one per surface, several scenes at once), area costs,
// the queries over all meshes and the per-frame agent step (PostUpdate).
class NavMeshSystem final : public WorldSystem {
public:
    static constexpr int kMaxPathPolys = 1024;

    explicit NavMeshSystem(World& world);
    ~NavMeshSystem() override;

    // --- meshes ---
    void RequestBake(NavMeshSurface* surface);
    // Runs the bakes that are due (queries and agents call it first, so a scene's mesh exists before use).
    void FlushBakes();
    bool Bake(NavMeshSurface& surface);
    void RemoveData(NavMeshSurface& surface);
    const std::vector<std::unique_ptr<NavMeshData>>& meshes() const { return meshes_; }
    // Bumped whenever a mesh is added or removed (the debug view rebuilds on change).
    int meshVersion() const { return meshVersion_; }
    void OnLinkActivated(OffMeshLink* link);
    int linkVersion() const { return linkVersion_; }

    // --- areas ---
    void SetAreaCost(int area, float cost);
    float GetAreaCost(int area) const;
    // The Detour area that carries a link's own cost (shared by links of equal cost), or -1 when full.
    int LinkCostArea(float cost);
    // A filter with the current costs over the areas of `areaMask` (valid until the next call).
    const dtQueryFilter& Filter(int areaMask);
    void FillFilter(dtQueryFilter& filter, int areaMask) const;
    int costVersion() const { return costVersion_; }

    // --- queries over every mesh ---
    struct Nearest {
        NavMeshData* data = nullptr;
        dtPolyRef ref = 0;
        Vector3 point{0, 0, 0};
        float distanceSq = 0;
    };
    bool FindNearest(const Vector3& p, const Vector3& halfExtents, int areaMask, Nearest& out);
    bool SamplePosition(const Vector3& p, NavMeshHit& hit, float maxDistance, int areaMask);
    bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path);
    bool Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit, int areaMask);
    NavMeshTriangulation CalculateTriangulation();

    // Plans on one mesh from a known polygon. Fills `polys` (the corridor) and `end` (the reachable end).
    NavMeshPathStatus PlanPath(NavMeshData& data, const dtQueryFilter& filter, dtPolyRef startRef,
                               const Vector3& start, const Vector3& target, std::vector<dtPolyRef>& polys,
                               Vector3& end);
    // Corners of a corridor, start and end included.
    void StraightPath(NavMeshData& data, const Vector3& start, const Vector3& end, const dtPolyRef* polys,
                      int count, std::vector<Vector3>& corners);

    // --- agents ---
    void Register(NavMeshAgent* agent);
    void Unregister(NavMeshAgent* agent);
    void Step(float dt);

private:
    void Update();
    bool BakeNow(NavMeshSurface& surface);
    NavMeshData* Install(std::unique_ptr<NavMeshData> data);
    void Uninstall(NavMeshData* data);
    void Avoid(NavMeshAgent& a);
    void Separate();

    World& world_;
    int hookId_ = 0;
    int sceneLoadedId_ = 0;
    std::vector<std::unique_ptr<NavMeshData>> meshes_;
    std::vector<Ref<NavMeshSurface>> pendingBakes_;
    bool baking_ = false;
    int meshVersion_ = 0;
    int linkVersion_ = 0;

    std::array<float, 64> areaCosts_{};
    std::vector<float> linkCosts_; // index i -> Detour area kFirstLinkCostArea + i
    dtQueryFilter filter_;
    int filterMask_ = -1;
    int filterVersion_ = -1;
    int costVersion_ = 0;

    std::vector<Ref<NavMeshAgent>> agents_; // registered while enabled
    dtObstacleAvoidanceQuery* avoidance_ = nullptr;
    std::vector<dtPolyRef> pathScratch_;
    std::vector<Vector3> nextPositions_;
    friend class NavMeshAgent;
};

} // namespace engine
