#pragma once
#include "engine/render/PixelImage.h"
#include "engine/render/RenderFrame.h"


namespace engine {

// Where frames go: the OpenGL window, or nothing (headless).
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // False for the null backend: the render system then builds no frames at all.
    virtual bool wantsFrames() const = 0;
    // The drawable size in pixels.
    virtual void DrawableSize(int& width, int& height) const = 0;
    // Draws the frame without showing it yet.
    virtual void Render(const RenderFrame& frame) = 0;
    // Reads back what Render drew (before it is shown); false when there is nothing to read.
    virtual bool Capture(PixelImage& out) {
        (void)out;
        return false;
    }
    // Shows the drawn frame.
    virtual void Present() {}
};

} // namespace engine
