/*
 * Keeps a light registered with the render system while enabled; disabling does nothing if that
 * system is absent.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSystem.h"

namespace engine {

Light::~Light() = default;
void Light::InternalEnable() { World::Current().Get<RenderSystem>().Register(this); }
void Light::InternalDisable() {
    if (auto* rs = World::Current().Find<RenderSystem>()) rs->Unregister(this);
}

} // namespace engine
