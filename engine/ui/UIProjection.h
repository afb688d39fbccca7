#pragma once
#include "engine/core/Math.h"

#include <functional>

namespace engine {

class Component;

// How the UI reaches cameras without depending on the renderer: the render module installs these so that
// world-space canvases can take pointers and world points can be put on the screen. `camera` is the camera
// component (null: the main camera). Without them, world-space canvases take no pointers.
class UIProjection {
public:
    using ScreenPointToRayFn = std::function<bool(const Component* camera, Vector2 screen, Vector3& origin,
                                                  Vector3& direction)>;
    using WorldToScreenPointFn = std::function<bool(const Component* camera, const Vector3& world, Vector2& screen)>;

    static void Install(ScreenPointToRayFn toRay, WorldToScreenPointFn toScreen);
    static void Uninstall();
    static bool installed();
    static bool ScreenPointToRay(const Component* camera, Vector2 screen, Vector3& origin, Vector3& direction);
    static bool WorldToScreenPoint(const Component* camera, const Vector3& world, Vector2& screen);
};

} // namespace engine
