#include "engine/nav/NavMeshSurface.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/nav/OffMeshLink.h"

namespace engine {

// Switched on before the rest of its scene, so that the scene's agents find their mesh when they wake.
NavMeshSurface::NavMeshSurface() { SetExecutionOrder(-10000); }

NavMeshBuildSettings NavMeshSurface::settings() const {
    NavMeshBuildSettings s;
    s.agentRadius = agentRadius;
    s.agentHeight = agentHeight;
    s.agentSlope = agentSlope;
    s.agentClimb = agentClimb;
    s.voxelSize = voxelSize;
    s.tileSize = tileSize;
    s.minRegionArea = minRegionArea;
    return s;
}

void NavMeshSurface::InternalEnable() {
    // Deferred: the scene (or the caller who added this) is still setting things up. The bake runs at the
    // first query, agent or frame after that.
    if (bakeOnLoad) World::Current().Get<NavMeshSystem>().RequestBake(this);
}

void NavMeshSurface::InternalDisable() {
    if (NavMeshSystem* s = World::Current().Find<NavMeshSystem>()) s->RemoveData(*this);
}

bool NavMeshSurface::BuildNavMesh() {
    return World::Current().Get<NavMeshSystem>().Bake(*this);
}

void NavMeshSurface::RemoveData() {
    if (NavMeshSystem* s = World::Current().Find<NavMeshSystem>()) s->RemoveData(*this);
}

void NavMeshSurface::Collect(NavMeshBuildGeometry& geometry, std::vector<NavMeshBuildLink>& links) const {
    if (collectObjects == CollectObjects::Children) {
        CollectFrom(gameObject(), -1, geometry, links);
        return;
    }
    for (GameObject* root : gameObject()->scene().GetRootGameObjects())
        CollectFrom(root, -1, geometry, links);
}

void NavMeshSurface::CollectFrom(GameObject* go, int overrideArea, NavMeshBuildGeometry& geometry,
                                 std::vector<NavMeshBuildLink>& links) const {
    if (!go->activeInHierarchy() || go->IsDestroyRequested()) return;
    if (NavMeshModifier* m = go->GetComponent<NavMeshModifier>(); m && m->enabled()) {
        if (m->ignoreFromBuild) return;
        if (m->overrideArea) overrideArea = m->area;
    }
    if ((layerMask >> (go->layer & 31)) & 1) {
        for (NavMeshSource* s : go->GetComponents<NavMeshSource>())
            if (s->enabled()) s->AppendTo(geometry, overrideArea);
    }
    for (OffMeshLink* l : go->GetComponents<OffMeshLink>()) {
        if (!l->enabled()) continue;
        NavMeshBuildLink b;
        b.start = l->startPosition();
        b.end = l->endPosition();
        b.bidirectional = l->biDirectional;
        b.costOverride = l->costOverride;
        b.area = l->area;
        b.activated = l->activated();
        b.link = l;
        links.push_back(b);
    }
    for (Transform* child : go->transform()->children())
        CollectFrom(child->gameObject(), overrideArea, geometry, links);
}

} // namespace engine
