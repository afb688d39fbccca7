#pragma once
#include "engine/render/RenderBackend.h"

namespace engine {

// Headless: draws nothing and counts the frames it was handed.
class NullRenderBackend final : public RenderBackend {
public:
    bool wantsFrames() const override { return false; }
    void DrawableSize(int& width, int& height) const override;
    void Render(const RenderFrame&) override { ++framesRendered; }
    int framesRendered = 0;
};

} // namespace engine
