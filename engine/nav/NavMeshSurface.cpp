/*
 * Gathers what a surface bakes and passes bake requests to the world's NavMeshSystem. Collect
 * walks either this object's subtree or the scene's roots, and CollectFrom adds sources, static
 * colliders and links on the way down. An area override travels down the recursion by value, so it
 * reaches the children of a modified object but not its siblings. Enabling can queue a bake for
 * later, while BuildNavMesh bakes at once; disabling removes the data.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/nav/OffMeshLink.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
// Colliders that stay where they are: solid (not triggers) and not carried by a simulated body.
// Character controllers and wheels move with their owners and are left out.
void AddStaticCollider(const Collider& c, int area, NavMeshBuildGeometry& out) {
    if (!c.enabled() || c.isTrigger()) return;
    // A kinematic body counts as static here; one that is simulated would leave its shape behind
    // in the mesh.
    if (const Rigidbody* rb = c.attachedRigidbody(); rb && !rb->isKinematic()) return;
    if (c.type() == ColliderType::CharacterController || c.type() == ColliderType::Wheel) return;
    const ColliderShape s = c.GetWorldShape();
    switch (s.type) {
    case ColliderType::Box:
        // The matrix holds rotation and position only; the size is passed separately, and the
        // local centre is zero because the translation already includes it.
        out.AddBox(glm::translate(Matrix4x4(1.f), s.center) * glm::mat4_cast(s.rotation), Vector3(0), s.size,
                   area);
        break;
    case ColliderType::Sphere:
        out.AddSphere(s.center, s.radius, area);
        break;
    case ColliderType::Capsule:
        out.AddCapsule(s.center, s.axis(), s.radius, s.height, area);
        break;
    case ColliderType::Mesh:
        out.AddMesh(Matrix4x4(1.f), s.vertices, s.indices, area);
        break;
    default:
        break;
    }
}
} // namespace

// Switched on before the rest of its scene, so that the scene's agents find their mesh when they wake.
NavMeshSurface::NavMeshSurface() {
    SetExecutionOrder(-10000);
}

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
    // Uses Find and not Get, since there is nothing to remove when no system exists.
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
    // Leaves out the whole subtree, as the children are reached only through this call.
    if (!go->activeInHierarchy() || go->IsDestroyRequested()) return;
    // The nearest enabled modifier wins: its area replaces an inherited one, and ignoring drops
    // the object with its children and links.
    if (NavMeshModifier* m = go->GetComponent<NavMeshModifier>(); m && m->enabled()) {
        if (m->ignoreFromBuild) return;
        if (m->overrideArea) overrideArea = m->area;
    }
    // Masking with 31 keeps the shift in range; layer 3 tests bit 3, value 8. The mask covers
    // shapes only, so links and children of an excluded layer are still visited.
    if ((layerMask >> (go->layer & 31)) & 1) {
        for (NavMeshSource* s : go->GetComponents<NavMeshSource>())
            if (s->enabled()) s->AppendTo(geometry, overrideArea);
        // Colliders carry no area of their own, so they fall back to the surface's default,
        // whereas a source falls back to its own area.
        for (Collider* c : go->GetComponents<Collider>())
            AddStaticCollider(*c, overrideArea >= 0 ? overrideArea : defaultArea, geometry);
    }
    for (OffMeshLink* l : go->GetComponents<OffMeshLink>()) {
        if (!l->enabled()) continue;
        NavMeshBuildLink b;
        b.start = l->startPosition();
        b.end = l->endPosition();
        b.bidirectional = l->biDirectional;
        b.costOverride = l->costOverride;
        b.area = l->area;
        // Links that are switched off are collected too, so they get a polygon that can be
        // activated later without a new bake.
        b.activated = l->activated();
        b.link = l;
        links.push_back(b);
    }
    for (Transform* child : go->transform()->children())
        CollectFrom(child->gameObject(), overrideArea, geometry, links);
}

} // namespace engine
