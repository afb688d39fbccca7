#pragma once
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/OverlayList.h"
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <vector>

namespace engine {

// One mesh drawn with one material.
struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Matrix4x4 model{1.f};
    Color color;       // the material colour, after any tint
    float distance = 0; // from the camera, for sorting
    int queue = RenderQueue::Geometry;
    int sortingOrder = 0;
    float extrude = 0; // outlines: how far the shell stands out, in world units
};

struct DynamicVertex {
    Vector3 position;
    Vector2 uv;
    std::uint32_t color;
};

enum class BlendMode : std::uint8_t { Alpha, Additive, Opaque };

// A run of camera-space-built triangles (sprites, lines, trails, particles, world-space UI) with one texture.
struct DynamicBatch {
    const Texture2D* texture = nullptr;
    BatchMode mode = BatchMode::Textured;
    BlendMode blend = BlendMode::Alpha;
    bool depthTest = true;
    int queue = RenderQueue::Transparent;
    int sortingOrder = 0;
    float distance = 0;
    std::uint32_t firstIndex = 0, indexCount = 0;
};

// Something drawn after the opaque pass, in back-to-front order: a mesh item or a dynamic batch.
struct BlendedEntry {
    int queue;
    int sortingOrder;
    float distance;
    bool dynamic;
    std::uint32_t index;
};

struct SkyState {
    bool draw = true; // false: clear to `clear` only
    Color top, horizon, bottom;
};

struct PointLightState {
    Vector3 position;
    Color color; // times intensity
    float range;
};

struct LightingState {
    bool hasSun = false;
    Vector3 sunDirection{0, -1, 0}; // the way the light travels
    Color sunColor{0, 0, 0, 1};     // times intensity
    Color ambientSky, ambientEquator, ambientGround;
    std::vector<PointLightState> points; // at most kMaxPointLights
    bool fog = false;
    int fogMode = 0; // 0 linear, 1 exponential, 2 exponential squared
    Color fogColor;
    float fogDensity = 0.01f, fogStart = 0, fogEnd = 300;
    static constexpr int kMaxPointLights = 4;
};

// What one camera sees, ready for a backend.
struct CameraView {
    Matrix4x4 view{1.f}, projection{1.f};
    Vector3 position{0, 0, 0};
    int x = 0, y = 0, width = 1, height = 1; // viewport in pixels, origin bottom-left
    bool clearColor = true, clearDepth = true;
    Color clear;
    SkyState sky;
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> blendedItems;
    std::vector<DrawItem> outlines; // shells behind highlighted objects, drawn after the opaque pass
    std::vector<DynamicVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DynamicBatch> batches;
    std::vector<BlendedEntry> blended; // sorted: queue, then far to near, then sorting order

    void Reset();
    // Appends a batch, merging it with the previous one when the state matches.
    DynamicBatch& Batch(const DynamicBatch& state);
};

// A whole frame: every camera in depth order, then the overlay.
struct RenderFrame {
    int width = 1, height = 1;
    LightingState lighting;
    std::vector<CameraView> views; // reused frame to frame
    std::size_t viewCount = 0;
    OverlayList overlay;
};

} // namespace engine
