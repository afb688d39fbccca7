#pragma once
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;
class GraphicRaycaster;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// A drawing layer. A root canvas in screen space covers the screen: its rectangle is the screen size
// divided by the scale factor, and its world space is screen pixels (origin bottom-left). Screen-space
// camera canvases lay out and take pointers exactly like overlays; the window draws them at
// `planeDistance` in front of `worldCamera`. World-space canvases keep their authored rectangle.
// A nested canvas with `overrideSorting` draws at its own sorting order; without it, it draws with its
// parent canvas in hierarchy order. Disabling a canvas hides everything under it.
class Canvas : public UIBehaviour {
public:
    Canvas() : UIBehaviour(UIKind::Canvas) {}

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode m);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on);

    // The camera of a camera-space or world-space canvas (the window's camera component).
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    float referencePixelsPerUnit = 100;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The root canvas's scale from canvas units to screen pixels.
    float scaleFactor() const;
    // For a root canvas without a scaler (a scaler overwrites it).
    void SetScaleFactor(float s);
    // The root's rectangle in screen pixels.
    Rect pixelRect() const;

    // Runs pending layout of every canvas now.
    static void ForceUpdateCanvases();

    // --- used by the UI system ---
    // Sizes and places a root screen-space canvas for the current screen.
    void DriveRootRect();

protected:
    void InternalEnable() override;
    void InternalDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1;
};

} // namespace engine
