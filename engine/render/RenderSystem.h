#pragma once
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderFrame.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Camera;
class Light;
class Outline;
class Renderer;
struct CameraContext;

enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct RenderSettingsData {
    std::shared_ptr<Material> skybox;
    AmbientMode ambientMode = AmbientMode::Skybox;
    Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1};
    Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1};
    Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1};
    float ambientIntensity = 1.f;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.f, fogEndDistance = 300.f;
    Ref<Light> sun; // the brightest directional light when unset
};

// Keeps every live camera, light and renderer; advances trails and particles each frame; builds what each
// camera sees and hands it to the backend (the null one headless, so nothing is built there).
class RenderSystem final : public WorldSystem {
public:
    explicit RenderSystem(World& world);
    ~RenderSystem() override;

    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() { return *backend_; }
    RenderSettingsData& settings() { return settings_; }

    // Cameras in the order they went live.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    Camera* mainCamera() const;
    const std::vector<Light*>& lights() const { return lights_; }
    std::size_t rendererCount() const { return renderers_.size(); }

    // Builds the frame for the current scene state (the Render phase does this when the backend wants it).
    const RenderFrame& BuildFrame();
    const RenderFrame& lastFrame() const { return frame_; }
    std::uint64_t framesBuilt() const { return framesBuilt_; }

    // Screen-space drawing after every camera (UI canvases, overlays), lower order first.
    int AddOverlayPass(int order, std::function<void(OverlayList&)> fn);
    void RemoveOverlayPass(int id);

    // Adds to each camera's view after its renderers (world-space UI).
    int AddViewPass(std::function<void(CameraView&, const CameraContext&)> fn);
    void RemoveViewPass(int id);

    // Runs after a frame was drawn and before it is shown (screenshots read it back here).
    int AddAfterRender(std::function<void()> fn);
    void RemoveAfterRender(int id);

    // --- registration, used by the components ---
    void Register(Renderer* r);
    void Unregister(Renderer* r);
    void Register(Camera* c);
    void Unregister(Camera* c);
    void Register(Light* l);
    void Unregister(Light* l);
    void Register(Outline* o);
    void Unregister(Outline* o);

private:
    void Simulate();
    void Render();
    void BuildLighting(LightingState& out);
    void BuildView(const Camera& camera, CameraView& view);
    void CollectOutlines(CameraView& view, const CameraContext& ctx, int mask);

    World& world_;
    std::unique_ptr<RenderBackend> backend_;
    RenderSettingsData settings_;
    std::vector<Renderer*> renderers_;
    std::vector<Renderer*> simulated_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<Outline*> outlines_;
    std::vector<Camera*> sortedCameras_;
    std::vector<Ref<Renderer>> simScratch_;
    RenderFrame frame_;
    std::uint64_t framesBuilt_ = 0;
    struct Pass {
        int id, order;
        std::function<void(OverlayList&)> fn;
    };
    std::vector<Pass> overlayPasses_;
    std::vector<std::pair<int, std::function<void()>>> afterRender_;
    std::vector<std::pair<int, std::function<void(CameraView&, const CameraContext&)>>> viewPasses_;
    int nextId_ = 1;
    int simulateHook_ = 0, renderHook_ = 0;
};

} // namespace engine
