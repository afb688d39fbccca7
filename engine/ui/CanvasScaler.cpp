/*
 * Works out the scale factor for the canvas on the same object. Setters store their value and call
 * Changed(), which has the canvas run DriveRootRect(); that calls back into ComputeScaleFactor()
 * with the screen size.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(float w, float h) const {
    switch (mode_) {
    case ScaleMode::ConstantPixelSize:
        return scaleFactor_;
    case ScaleMode::ConstantPhysicalSize: {
        const float dpi = Screen::dpi();
        return (dpi > 0 ? dpi : fallbackScreenDPI) / defaultSpriteDPI;
    }
    case ScaleMode::ScaleWithScreenSize:
        break;
    }
    // Guards the divisions and logarithms below, which need positive sizes.
    if (reference_.x <= 0 || reference_.y <= 0 || w <= 0 || h <= 0) return 1.f;
    const float sx = w / reference_.x, sy = h / reference_.y;
    // For 1080 x 2400 against 1080 x 1920 the ratios are 1 and 1.25. Expand takes 1, giving 1080 x
    // 2400 units; Shrink takes 1.25, giving 864 x 1920.
    switch (matchMode_) {
    case ScreenMatchMode::Expand:
        return std::min(sx, sy);
    case ScreenMatchMode::Shrink:
        return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    // Blending logarithms treats doubling and halving as opposites: ratios 2 and 0.5 at match 0.5
    // give 1, where a plain average gives 1.25.
    const float logW = std::log2(sx), logH = std::log2(sy);
    return std::exp2(logW + (logH - logW) * match_);
}

void CanvasScaler::Changed() {
    if (!isActiveAndEnabled()) return;
    if (Canvas* c = GetComponent<Canvas>(); c && c->isActiveAndEnabled()) c->DriveRootRect();
}

void CanvasScaler::SetUiScaleMode(ScaleMode m) {
    mode_ = m;
    Changed();
}
void CanvasScaler::SetReferenceResolution(Vector2 r) {
    reference_ = r;
    Changed();
}
void CanvasScaler::SetScreenMatchMode(ScreenMatchMode m) {
    matchMode_ = m;
    Changed();
}
void CanvasScaler::SetMatchWidthOrHeight(float m) {
    match_ = Mathf::Clamp01(m);
    Changed();
}
void CanvasScaler::SetScaleFactor(float s) {
    // A value of zero or less keeps the previous factor, since the canvas divides by it.
    if (s > 0) scaleFactor_ = s;
    Changed();
}

void CanvasScaler::InternalEnable() {
    UIBehaviour::InternalEnable();
    Changed();
}

void CanvasScaler::InternalDisable() {
    UIBehaviour::InternalDisable();
    // Calls the canvas directly because Changed() does nothing unless the scaler is active and
    // enabled.
    if (Canvas* c = GetComponent<Canvas>(); c && c->isActiveAndEnabled()) c->DriveRootRect();
}

} // namespace engine
