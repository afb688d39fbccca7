#pragma once
#include "engine/render/Material.h"

namespace framework {

// Switches a standard-shader material between opaque and alpha-faded rendering.
class MaterialExtensions {
public:
    static void ToOpaqueMode(engine::Material& material);
    static void ToFadeMode(engine::Material& material);
};

} // namespace framework
