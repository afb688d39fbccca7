#pragma once
#include "engine/render/RenderBackend.h"

#include <memory>

namespace engine {

class Window;

// Draws frames with OpenGL 3.3 core into a window: instanced meshes lit by the sun, a few point lights and
// a three-colour ambient, then blended meshes and dynamic strips far to near, then the overlay.
class GlRenderBackend final : public RenderBackend {
public:
    // The window's GL context must be current. Null (with `error` set) when the context is unusable.
    static std::unique_ptr<GlRenderBackend> Create(Window& window, std::string& error);
    ~GlRenderBackend() override;

    bool wantsFrames() const override { return true; }
    void DrawableSize(int& width, int& height) const override;
    void Render(const RenderFrame& frame) override;
    bool Capture(PixelImage& out) override;
    void Present() override;

    // Draw calls issued in the last frame (for the benchmark).
    int lastDrawCalls() const;
    // Waits until the GPU has drawn everything (for timing).
    void Finish();

private:
    explicit GlRenderBackend(Window& window);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
