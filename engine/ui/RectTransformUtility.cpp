#include "engine/ui/RectTransformUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIProjection.h"

#include <cmath>

namespace engine {
namespace {
bool InWorldSpace(const RectTransform* rect) {
    for (const Transform* t = rect; t; t = t->parent())
        if (const Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->isRootCanvas())
            return c->renderMode() == RenderMode::WorldSpace;
    return false;
}
} // namespace

bool RectTransformUtility::InvertPlanar(const Matrix4x4& m, Vector2 w, Vector2& local) {
    const float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
    const float det = a * d - b * c;
    if (std::abs(det) < 1e-12f) return false;
    const float x = w.x - m[3][0], y = w.y - m[3][1];
    local = {(d * x - b * y) / det, (-c * x + a * y) / det};
    return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const Component* camera, Vector3& world) {
    if (!rect) return false;
    const Matrix4x4 m = rect->localToWorldMatrix();
    if (InWorldSpace(rect)) {
        Vector3 origin, dir;
        if (!UIProjection::ScreenPointToRay(camera, screen, origin, dir)) return false;
        const Vector3 p(m[3]);
        const Vector3 n = glm::normalize(Vector3(m[2]));
        const float denom = glm::dot(dir, n);
        if (std::abs(denom) < 1e-8f) return false;
        world = origin + dir * (glm::dot(p - origin, n) / denom);
        return true;
    }
    Vector2 local;
    if (!InvertPlanar(m, screen, local)) return false;
    world = Vector3(m * Vector4(local.x, local.y, 0.f, 1.f));
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const Component* camera, Vector2& local) {
    if (!rect) return false;
    if (!InWorldSpace(rect)) return InvertPlanar(rect->localToWorldMatrix(), screen, local);
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    const Vector3 l = rect->InverseTransformPoint(world);
    local = {l.x, l.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen,
                                                        const Component* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
    const Rect r = rect->rect();
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Component* camera, const Vector3& world) {
    Vector2 s{world.x, world.y};
    if (camera) UIProjection::WorldToScreenPoint(camera, world, s);
    return s;
}

Vector2 RectTransformUtility::ScreenPosition(const RectTransform* rect) {
    if (!rect) return {0, 0};
    const Vector3 p = rect->position();
    Vector2 s{p.x, p.y};
    if (InWorldSpace(rect)) UIProjection::WorldToScreenPoint(nullptr, p, s);
    return s;
}

Rect RectTransformUtility::ScreenRect(const RectTransform* rect) {
    if (!rect) return {};
    Vector3 c[4];
    rect->GetWorldCorners(c);
    const bool world = InWorldSpace(rect);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& p : c) {
        Vector2 s{p.x, p.y};
        if (world) UIProjection::WorldToScreenPoint(nullptr, p, s);
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace engine
