#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Scales a root screen-space canvas for the screen. ScaleWithScreenSize keeps a layout authored at the
// reference resolution (1080 x 1920, the phone in portrait): with MatchWidthOrHeight, `match` 0 follows the
// width, 1 the height, and values between blend them in log space.
class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    CanvasScaler() : UIBehaviour(UIKind::CanvasScaler) {}

    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode m);
    Vector2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 r);
    ScreenMatchMode screenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode m);
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m);
    // ConstantPixelSize: the scale factor itself.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float s);
    // ConstantPhysicalSize: the dpi the sprites were made for, and the one used when the screen has none.
    float defaultSpriteDPI = 96;
    float fallbackScreenDPI = 96;

    float ComputeScaleFactor(float screenWidth, float screenHeight) const;

protected:
    void InternalEnable() override;
    void InternalDisable() override;

private:
    void Changed();
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 reference_{1080, 1920};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0;
    float scaleFactor_ = 1;
};

} // namespace engine
