#pragma once
#include "engine/render/RenderFrame.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// RGBA pixels, rows top to bottom (a screenshot).
struct PixelImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    Color GetPixel(int x, int y) const;
};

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

// Headless: draws nothing and counts the frames it was handed.
class NullRenderBackend final : public RenderBackend {
public:
    bool wantsFrames() const override { return false; }
    void DrawableSize(int& width, int& height) const override;
    void Render(const RenderFrame&) override { ++framesRendered; }
    int framesRendered = 0;
};

// Writes an image as a PNG; false (with an error logged) when it cannot.
bool WritePng(const std::string& path, const PixelImage& image);

} // namespace engine
