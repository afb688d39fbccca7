/*
 * Converts points between world, viewport and screen space and registers the camera with the
 * World's RenderSystem. Screen conversions go through the viewport, where x and y run from 0 to 1
 * across pixelRect and z is the distance in front of the camera. The matrices and the inverse
 * conversions share aspect(), so both directions agree on the shape of the view.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderSystem.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Camera::Camera() = default;
Camera::~Camera() = default;

void Camera::InternalEnable() { World::Current().Get<RenderSystem>().Register(this); }
void Camera::InternalDisable() {
    if (auto* rs = World::Current().Find<RenderSystem>()) rs->Unregister(this);
}

Camera* Camera::main() {
    auto* rs = World::Current().Find<RenderSystem>();
    return rs ? rs->mainCamera() : nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    auto* rs = World::Current().Find<RenderSystem>();
    return rs ? rs->cameras() : std::vector<Camera*>{};
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Clamps the corners, not the size, so the part off screen is cut away: x -0.25 with width 1
    // on an 800 pixel screen gives 0 to 600. The 1 pixel minimum below keeps later divisions by
    // width and height from hitting zero.
    const float x0 = std::clamp(rect.x, 0.f, 1.f), y0 = std::clamp(rect.y, 0.f, 1.f);
    const float x1 = std::clamp(rect.xMax(), 0.f, 1.f), y1 = std::clamp(rect.yMax(), 0.f, 1.f);
    return {x0 * w, y0 * h, std::max(1.f, (x1 - x0) * w), std::max(1.f, (y1 - y0) * h)};
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }
float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.width / r.height;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The world is left-handed with +z forward; camera space looks down -z: mirror z after the inverse.
    const Transform* t = transform();
    // Built from position and rotation only, so the object's scale does not affect the view.
    const Matrix4x4 world = glm::translate(Matrix4x4(1.f), t->position()) * glm::mat4_cast(t->rotation());
    return glm::scale(Matrix4x4(1.f), Vector3(1, 1, -1)) * glm::inverse(world);
}

Matrix4x4 Camera::projectionMatrix() const {
    // Keeps near above 0 and far beyond near, since both projections divide by their difference.
    const float n = std::max(1e-4f, nearClipPlane), f = std::max(n + 1e-3f, farClipPlane);
    if (orthographic) {
        // orthographicSize is half the height: 5 at aspect 2 shows 20 by 10 units.
        const float h = orthographicSize, w = h * aspect();
        return glm::ortho(-w, w, -h, h, n, f);
    }
    return glm::perspective(glm::radians(std::clamp(fieldOfView, 0.01f, 179.f)), aspect(), n, f);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& p) const {
    const Vector4 eye = worldToCameraMatrix() * Vector4(p, 1.f);
    const Vector4 clip = projectionMatrix() * eye;
    // Avoids dividing by zero for a point level with the camera. Behind it w is negative, which
    // mirrors x and y; callers can tell by the negative z.
    const float w = std::fabs(clip.w) > 1e-7f ? clip.w : 1e-7f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -eye.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    const Rect r = pixelRect();
    return {(s.x - r.x) / r.width, (s.y - r.y) / r.height, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& p) const { return ViewportToScreenPoint(WorldToViewportPoint(p)); }

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    const float nx = v.x * 2.f - 1.f, ny = v.y * 2.f - 1.f;
    Vector3 eye;
    if (orthographic) {
        eye = {nx * orthographicSize * aspect(), ny * orthographicSize, -v.z};
    } else {
        // Half the view height at distance 1. With a 90 degree field t is 1, so at z 10 and aspect
        // 1 the right edge lies 10 units from the axis.
        const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
        eye = {nx * t * aspect() * v.z, ny * t * v.z, -v.z};
    }
    return Vector3(glm::inverse(worldToCameraMatrix()) * Vector4(eye, 1.f));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Ray Camera::ViewportPointToRay(const Vector3& v) const {
    const Vector3 nearPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    // Orthographic rays are parallel; perspective rays fan out from the camera's position through
    // the near plane point.
    if (orthographic) return Ray(nearPoint, transform()->forward());
    return Ray(nearPoint, nearPoint - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

} // namespace engine
