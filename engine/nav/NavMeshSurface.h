#pragma once
#include "engine/core/Component.h"
#include "engine/nav/NavMeshBuildInput.h"

#include <vector>

namespace engine {

class GameObject;
class NavMeshData;

// Bakes the walkable mesh of its scene (or of its own children) for one agent size. With `bakeOnLoad`
// the bake runs once the scene has been built, before any agent of it is seated; BuildNavMesh bakes
// again on request. Sources: static colliders (not triggers, no moving body) and NavMeshSource geometry
// of the objects on `layerMask`, shaped by NavMeshModifier; OffMeshLink components become links.
class NavMeshSurface : public SwitchableComponent {
public:
    enum class CollectObjects { All, Children };

    NavMeshSurface();

    float agentRadius = 0.5f;
    float agentHeight = 2.f;
    float agentSlope = 45.f;
    float agentClimb = 0.75f;
    float voxelSize = 0.f; // 0: a third of the radius
    int tileSize = 0;      // voxels; 0: 128
    float minRegionArea = 2.f;
    int defaultArea = 0; // of colliders; marked geometry carries its own
    int layerMask = -1;
    CollectObjects collectObjects = CollectObjects::All;
    bool bakeOnLoad = true;

    // Bakes now and replaces this surface's mesh. False (with a warning) when nothing walkable came out.
    bool BuildNavMesh();
    // Drops this surface's mesh; agents on it leave the mesh.
    void RemoveData();
    bool hasData() const { return data_ != nullptr; }

    NavMeshBuildSettings settings() const;
    // The bake's input: world-space geometry and links from the objects this surface collects.
    void Collect(NavMeshBuildGeometry& geometry, std::vector<NavMeshBuildLink>& links) const;

protected:
    void InternalEnable() override;
    void InternalDisable() override;

private:
    friend class NavMeshSystem;
    void CollectFrom(GameObject* go, int overrideArea, NavMeshBuildGeometry& geometry,
                     std::vector<NavMeshBuildLink>& links) const;
    NavMeshData* data_ = nullptr; // owned by the navigation system
};

} // namespace engine
