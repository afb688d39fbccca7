/*
 * Resolves a link's two ends to world space on each call, so moved transforms count at once, and
 * passes activation changes on to the navigation system.
 */
#include "engine/nav/OffMeshLink.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshSystem.h"

namespace engine {

void OffMeshLink::SetActivated(bool on) {
    if (activated_ == on) return;
    activated_ = on;
    // Without a navigation system only the flag changes.
    if (NavMeshSystem* s = World::Current().Find<NavMeshSystem>()) s->OnLinkActivated(this);
}

Vector3 OffMeshLink::startPosition() const {
    if (Transform* t = startTransform.get()) return t->position();
    return transform()->TransformPoint(startPoint);
}

Vector3 OffMeshLink::endPosition() const {
    if (Transform* t = endTransform.get()) return t->position();
    return transform()->TransformPoint(endPoint);
}

} // namespace engine
