#pragma once
#include "framework/core/process/GraphicAlphaProcess.h"

namespace framework {

// Fades a graphic from clear (or its current alpha) to opaque (or endAlpha).
class FadeOutProcess : public GraphicAlphaProcess {
public:
    static constexpr float kStart = 0.f;
    static constexpr float kEnd = 1.f;

    FadeOutProcess(float duration, engine::Graphic* graphic)
        : GraphicAlphaProcess(duration, graphic, kStart, kEnd) {}
    FadeOutProcess(float duration, engine::Graphic* graphic, bool fromCurrentAlpha)
        : GraphicAlphaProcess(duration, graphic, CurrentAlphaOr(graphic, fromCurrentAlpha, kStart), kEnd) {}
    FadeOutProcess(float duration, engine::Graphic* graphic, float endAlpha)
        : GraphicAlphaProcess(duration, graphic, kStart, endAlpha) {}
    FadeOutProcess(float duration, engine::Graphic* graphic, float startAlpha, float endAlpha)
        : GraphicAlphaProcess(duration, graphic, startAlpha, endAlpha) {}
    FadeOutProcess(float duration, engine::Graphic* graphic, float endAlpha, bool fromCurrentAlpha)
        : GraphicAlphaProcess(duration, graphic, CurrentAlphaOr(graphic, fromCurrentAlpha, kStart),
                              endAlpha) {}
};

} // namespace framework
