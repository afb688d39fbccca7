/*
 * Maps screen points into a rectangle's local space and rectangles back onto the screen. The
 * topmost canvas above the rectangle picks the route: for a world-space canvas a camera ray is
 * cast onto the rectangle's plane, otherwise world x and y are taken as screen pixels and the
 * transform is inverted in 2D. The world-point and containment queries both build on the
 * local-point conversion and fail when it does.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {
namespace {
// Each canvas found on the way up replaces the last, so with nested canvases the outermost decides
// the render mode. The search starts at the rectangle's own object and gives null if there is no
// canvas.
const Canvas* RootCanvasOf(const RectTransform* rect) {
    const Canvas* root = nullptr;
    for (const Transform* t = rect; t; t = t->parent())
        if (const Canvas* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return root;
}

bool InWorldSpace(const RectTransform* rect) {
    const Canvas* c = RootCanvasOf(rect);
    return c && c->renderMode() == RenderMode::WorldSpace;
}
} // namespace

const Camera* RectTransformUtility::WorldCameraOf(const RectTransform* rect) {
    const Canvas* c = RootCanvasOf(rect);
    if (!c || c->renderMode() != RenderMode::WorldSpace) return nullptr;
    if (const Camera* cam = c->worldCamera.get()) return cam;
    return Camera::main();
}

// Inverts the x/y part of the matrix by Cramer's rule after removing the translation; depth is
// ignored. With scale 2 and translation 100, a world x of 150 gives 2 * 50 / 4 = 25. `local` is
// left untouched on failure.
bool RectTransformUtility::InvertPlanar(const Matrix4x4& m, Vector2 w, Vector2& local) {
    const float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
    const float det = a * d - b * c;
    if (std::abs(det) < 1e-12f) return false;
    const float x = w.x - m[3][0], y = w.y - m[3][1];
    local = {(d * x - b * y) / det, (-c * x + a * y) / det};
    return true;
}

bool RectTransformUtility::RayToPlane(const Matrix4x4& m, const Camera* camera, Vector2 screen,
                                      Vector2& local) {
    if (!camera) return false;
    const Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
    const Vector3 p(m[3]);
    const Vector3 n = Normalized(Vector3(m[2]));
    const float denom = glm::dot(ray.direction, n);
    // A ray almost parallel to the plane has no usable crossing, and dividing by this value would
    // blow up.
    if (std::abs(denom) < 1e-8f) return false;
    const float t = glm::dot(p - ray.origin, n) / denom;
    // A negative distance means the plane is crossed behind the ray's origin, so the point isn't
    // in view.
    if (t < 0) return false;
    const Vector4 l = glm::inverse(m) * Vector4(ray.GetPoint(t), 1.f);
    local = {l.x, l.y};
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const Camera* camera, Vector2& local) {
    if (!rect) return false;
    const Matrix4x4 m = rect->localToWorldMatrix();
    if (!InWorldSpace(rect)) return InvertPlanar(m, screen, local);
    // A camera passed by the caller takes precedence over the canvas's own and the main one. On
    // the screen-space route above it is not used.
    return RayToPlane(m, camera ? camera : WorldCameraOf(rect), screen, local);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const Camera* camera, Vector3& world) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
    world = rect->TransformPoint({local.x, local.y, 0});
    return true;
}

// The test is done in local space, so rotation and scale need no special care. All four edges
// count as inside, so a point on an edge shared by two rectangles is in both.
bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
    const Rect r = rect->rect();
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& world) {
    if (!camera) return {world.x, world.y};
    const Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

Vector2 RectTransformUtility::ScreenPosition(const RectTransform* rect) {
    if (!rect) return {0, 0};
    return WorldToScreenPoint(WorldCameraOf(rect), rect->position());
}

// Gives the axis-aligned box around the four projected corners, which is larger than the rectangle
// itself when it is rotated: a 100 by 100 square turned 45 degrees gives about 141 by 141.
Rect RectTransformUtility::ScreenRect(const RectTransform* rect) {
    if (!rect) return {};
    Vector3 c[4];
    rect->GetWorldCorners(c);
    const Camera* cam = WorldCameraOf(rect);
    // The starting extremes are inverted so that the first corner replaces all of them.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& p : c) {
        const Vector2 s = WorldToScreenPoint(cam, p);
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace engine
