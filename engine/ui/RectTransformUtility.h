#pragma once
#include "engine/core/Math.h"

namespace engine {

class Component;
class RectTransform;

// Conversions between the screen and rectangles. The camera only matters for world-space canvases
// (screen-space canvases live in screen pixels whatever their camera); pass the canvas's camera or null.
class RectTransformUtility {
public:
    // The point in the rectangle's local space (its pivot at the origin). False when the rectangle is
    // edge-on to the screen or a world-space canvas cannot be projected.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Component* camera, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Component* camera, Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Component* camera = nullptr);
    // For screen-space UI a world point is already in screen pixels; other points go through the camera.
    static Vector2 WorldToScreenPoint(const Component* camera, const Vector3& worldPoint);
    // Screen position of the rectangle's pivot.
    static Vector2 ScreenPosition(const RectTransform* rect);
    // Screen-space axis-aligned bounds of the rectangle.
    static Rect ScreenRect(const RectTransform* rect);

    // Solves world.xy = m * (local.x, local.y, 0, 1) for local.xy; false when m squashes the plane flat.
    static bool InvertPlanar(const Matrix4x4& m, Vector2 world, Vector2& local);
};

} // namespace engine
