/*
 * Copies the interpolated value into the graphic's alpha on each time update, and cancels once the
 * graphic is gone.
 */
#include "framework/core/process/GraphicAlphaProcess.h"

namespace framework {

void GraphicAlphaProcess::Update(float dt) {
    // Nothing left to fade.
    if (!graphic) {
        Cancel();
        return;
    }
    InterpolateProcess::Update(dt);
}

void GraphicAlphaProcess::TimeUpdated() {
    // The base runs first because it computes the CurrentValue used below.
    InterpolateProcess::TimeUpdated();
    if (!graphic) return;
    engine::Color c = graphic->color();
    c.a = CurrentValue;
    graphic->SetColor(c);
}

} // namespace framework
