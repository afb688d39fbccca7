#pragma once
#include "framework/core/process/GraphicAlphaProcess.h"

namespace framework {

// Fades a graphic from opaque (or its current alpha) to clear (or endAlpha).
class FadeInProcess : public GraphicAlphaProcess {
public:
    static constexpr float kStart = 1.f;
    static constexpr float kEnd = 0.f;

    FadeInProcess(float duration, engine::Graphic* graphic)
        : GraphicAlphaProcess(duration, graphic, kStart, kEnd) {}
    FadeInProcess(float duration, engine::Graphic* graphic, bool fromCurrentAlpha)
        : GraphicAlphaProcess(duration, graphic, CurrentAlphaOr(graphic, fromCurrentAlpha, kStart), kEnd) {}
    FadeInProcess(float duration, engine::Graphic* graphic, float endAlpha)
        : GraphicAlphaProcess(duration, graphic, kStart, endAlpha) {}
    FadeInProcess(float duration, engine::Graphic* graphic, float startAlpha, float endAlpha)
        : GraphicAlphaProcess(duration, graphic, startAlpha, endAlpha) {}
    FadeInProcess(float duration, engine::Graphic* graphic, float endAlpha, bool fromCurrentAlpha)
        : GraphicAlphaProcess(duration, graphic, CurrentAlphaOr(graphic, fromCurrentAlpha, kStart),
                              endAlpha) {}
};

} // namespace framework
