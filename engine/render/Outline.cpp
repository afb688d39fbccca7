/*
 * Caches the mesh renderers found on the object and its children, and registers the outline while
 * it is enabled. Enabling refreshes the list before registering.
 */
#include "engine/render/Outline.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Outline::Outline() = default;
Outline::~Outline() = default;

void Outline::Refresh() {
    renderers_.clear();
    for (MeshRenderer* r : GetComponentsInChildren<MeshRenderer>(true)) renderers_.emplace_back(r);
}

void Outline::InternalEnable() {
    Refresh();
    World::Current().Get<RenderSystem>().Register(this);
}

void Outline::InternalDisable() {
    // Find may return null, in which case there is nothing to unregister from.
    if (auto* rs = World::Current().Find<RenderSystem>()) rs->Unregister(this);
}

} // namespace engine
