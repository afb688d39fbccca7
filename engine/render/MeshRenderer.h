#pragma once
#include "engine/render/Renderer.h"

namespace engine {

// Draws a mesh with its materials (one pass per material).
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(PrimitiveType primitive, std::shared_ptr<Material> m = nullptr);

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    void SetMesh(PrimitiveType primitive) { mesh_ = Mesh::Primitive(primitive); }
    // World-space box around the mesh.
    Bounds bounds();

    void Collect(CameraView& view, const CameraContext& camera) override;

private:
    std::shared_ptr<Mesh> mesh_;
};

// A new object with a mesh renderer showing the primitive with the shared default material.
GameObject* CreatePrimitive(PrimitiveType type, const std::string& name = {}, Transform* parent = nullptr);

} // namespace engine
