/*
 * Holds two process-wide callbacks through which UI code asks for camera rays and screen points,
 * and answers false, with the outputs untouched, while the callback it needs is empty.
 */
#include "engine/ui/UIProjection.h"

namespace engine {
namespace {
UIProjection::ScreenPointToRayFn g_toRay;
UIProjection::WorldToScreenPointFn g_toScreen;
} // namespace

void UIProjection::Install(ScreenPointToRayFn toRay, WorldToScreenPointFn toScreen) {
    g_toRay = std::move(toRay);
    g_toScreen = std::move(toScreen);
}

void UIProjection::Uninstall() {
    g_toRay = nullptr;
    g_toScreen = nullptr;
}

// Looks at the ray callback alone.
bool UIProjection::installed() { return static_cast<bool>(g_toRay); }

bool UIProjection::ScreenPointToRay(const Component* camera, Vector2 screen, Vector3& origin, Vector3& direction) {
    return g_toRay && g_toRay(camera, screen, origin, direction);
}

bool UIProjection::WorldToScreenPoint(const Component* camera, const Vector3& world, Vector2& screen) {
    return g_toScreen && g_toScreen(camera, world, screen);
}

} // namespace engine
