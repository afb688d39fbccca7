#pragma once
#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between the screen and rectangles. Screen-space canvases live in screen pixels, whatever
// their camera, so the camera only matters for world-space canvases (null: the main camera).
class RectTransformUtility {
public:
    // The point in the rectangle's local space (its pivot at the origin). False when the rectangle is
    // edge-on to the view, or a world-space canvas has no camera to look through.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    // A world point on the screen through the camera; without one, its x and y (screen-space UI).
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
    // Screen position of the rectangle's pivot, and its screen bounds, whatever canvas it is on.
    static Vector2 ScreenPosition(const RectTransform* rect);
    static Rect ScreenRect(const RectTransform* rect);

    // Solves world.xy = m * (local.x, local.y, 0, 1) for local.xy; false when m squashes the plane flat.
    static bool InvertPlanar(const Matrix4x4& m, Vector2 world, Vector2& local);
    // Where the ray through a screen point meets the plane of `m` (its z = 0), in local x/y.
    static bool RayToPlane(const Matrix4x4& m, const Camera* camera, Vector2 screen, Vector2& local);
    // The camera that shows a world-space rectangle (its canvas's, else the main one); null for
    // screen-space ones.
    static const Camera* WorldCameraOf(const RectTransform* rect);
};

} // namespace engine
