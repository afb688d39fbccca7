#pragma once
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderFrame.h"

#include <memory>
#include <vector>

namespace engine {

class Camera;

// What a renderer needs to know about the camera it is collected for.
struct CameraContext {
    const Camera* camera = nullptr;
    Vector3 position, forward, right, up;
    Matrix4x4 viewProjection{1.f};
    Vector4 planes[6]; // frustum planes (normal.xyz, d), inside when dot(n, p) + d >= 0
    bool orthographic = false;
    float pixelsPerUnit = 1; // on screen, per world unit at distance 1 (perspective) or anywhere (orthographic)
    bool SphereVisible(const Vector3& centre, float radius) const;
    // Radius in pixels of a sphere at `distance` in front of the camera.
    float PixelRadius(float radius, float distance) const {
        return orthographic ? radius * pixelsPerUnit : radius * pixelsPerUnit / std::max(distance, 1e-3f);
    }
};

// Base of everything drawn in the world. Shares its materials until `material()` asks for its own copy.
class Renderer : public SwitchableComponent {
public:
    ~Renderer() override;

    const std::shared_ptr<Material>& sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> ms);
    // The renderer's own copy of its first material, made on first use (changes then touch this renderer only).
    Material* material();
    void SetMaterial(std::shared_ptr<Material> m);
    // Own copies of every material.
    const std::vector<std::shared_ptr<Material>>& materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> ms);

    int sortingOrder = 0;
    // True when some camera drew it in the last frame built.
    bool isVisible() const;

    // Called by the render system: add what this renderer shows to the camera's view.
    virtual void Collect(CameraView& view, const CameraContext& camera) = 0;
    // Renderers whose state moves with time (trails, particles) advance here once per frame.
    virtual bool simulates() const { return false; }
    virtual void Simulate(float deltaTime, float unscaledDeltaTime) { (void)deltaTime, (void)unscaledDeltaTime; }

protected:
    Renderer();
    void InternalEnable() override;
    void InternalDisable() override;
    // The cached local-to-world matrix, refreshed when the transform changed.
    const Matrix4x4& worldMatrix();
    void MarkVisible();

private:
    friend class RenderSystem;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;
    int registryIndex_ = -1;
    std::uint64_t matrixStamp_ = ~0ull;
    Matrix4x4 matrix_{1.f};
    std::uint64_t visibleFrame_ = 0;
};

// Shared fall-back materials for renderers given none.
namespace DefaultMaterials {
const std::shared_ptr<Material>& Lit();
const std::shared_ptr<Material>& Sprite();
const std::shared_ptr<Material>& Particle();
const std::shared_ptr<Material>& Line();
} // namespace DefaultMaterials

} // namespace engine
