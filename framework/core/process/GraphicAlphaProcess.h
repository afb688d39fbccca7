#pragma once
#include "framework/core/process/InterpolateProcess.h"

#include "engine/ui/Graphic.h"

namespace framework {

// Moves a UI graphic's alpha along the interpolation, keeping its colour. The fades build on it.
class GraphicAlphaProcess : public InterpolateProcess {
public:
    GraphicAlphaProcess(float duration, engine::Graphic* graphic, float startAlpha, float endAlpha)
        : InterpolateProcess(duration, startAlpha, endAlpha), graphic(graphic) {}

    void Update(float dt) override;

    engine::Ref<engine::Graphic> graphic;

protected:
    void TimeUpdated() override;
    // The graphic's alpha now, or `otherwise` when the flag is off or the graphic is gone.
    static float CurrentAlphaOr(const engine::Graphic* graphic, bool fromCurrentAlpha, float otherwise) {
        return fromCurrentAlpha && graphic ? graphic->color().a : otherwise;
    }
};

// The five forms of a fade: from `DefaultStart` (or the graphic's current alpha) to `DefaultEnd` (or the
// given end), or between two given alphas.
template <float DefaultStart, float DefaultEnd> class FadeProcess : public GraphicAlphaProcess {
public:
    FadeProcess(float duration, engine::Graphic* graphic)
        : GraphicAlphaProcess(duration, graphic, DefaultStart, DefaultEnd) {}
    FadeProcess(float duration, engine::Graphic* graphic, bool fromCurrentAlpha)
        : GraphicAlphaProcess(duration, graphic, CurrentAlphaOr(graphic, fromCurrentAlpha, DefaultStart),
                              DefaultEnd) {}
    FadeProcess(float duration, engine::Graphic* graphic, float endAlpha)
        : GraphicAlphaProcess(duration, graphic, DefaultStart, endAlpha) {}
    FadeProcess(float duration, engine::Graphic* graphic, float startAlpha, float endAlpha)
        : GraphicAlphaProcess(duration, graphic, startAlpha, endAlpha) {}
    FadeProcess(float duration, engine::Graphic* graphic, float endAlpha, bool fromCurrentAlpha)
        : GraphicAlphaProcess(duration, graphic, CurrentAlphaOr(graphic, fromCurrentAlpha, DefaultStart),
                              endAlpha) {}
};

} // namespace framework
