#pragma once
#include "engine/render/MeshRenderer.h"

namespace engine {

// Characters are primitive figures, so there is no skinning: a skinned renderer draws its mesh in place like
// a mesh renderer. It exists so that outfit code can address body parts by the renderer kind it expects.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;
};

} // namespace engine
