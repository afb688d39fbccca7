#pragma once
#include "engine/core/Math.h"
#include "engine/core/Behaviour.h"

#include <memory>

namespace engine {

class Mesh;

// Shows the baked meshes of every loaded scene as a see-through overlay: a mesh renderer on this object
// whose triangles follow each bake. For the window build and tools; costs one comparison a frame.
class NavMeshDebugView : public Behaviour {
public:
    Color color{0.25f, 0.65f, 1.f, 0.45f};
    float lift = 0.03f; // above the ground, so the overlay does not flicker into it

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void Start() override;
    void LateUpdate() override;

private:
    void Rebuild();
    std::shared_ptr<Mesh> mesh_;
    int shownVersion_ = -1;
};

} // namespace engine
