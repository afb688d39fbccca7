#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A view into the world. Screen points are in pixels from the bottom left, with z the distance in front of
// the camera in world units; viewport points are the same in 0..1.
class Camera : public SwitchableComponent {
public:
    Camera();
    ~Camera() override;

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main();
    static std::vector<Camera*> allCameras();

    float fieldOfView = 60.f; // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.f; // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    int cullingMask = -1; // layers drawn, one bit per layer
    float depth = 0;      // higher draws later, on top
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.192f, 0.302f, 0.475f, 1};
    Rect rect{0, 0, 1, 1}; // normalised viewport

    int pixelWidth() const;
    int pixelHeight() const;
    Rect pixelRect() const;
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const; // looking down -z, as projections expect
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& p) const;
    Vector3 WorldToScreenPoint(const Vector3& p) const;
    Vector3 ViewportToWorldPoint(const Vector3& p) const;
    Vector3 ScreenToWorldPoint(const Vector3& p) const;
    Vector3 ScreenToViewportPoint(const Vector3& p) const;
    Vector3 ViewportToScreenPoint(const Vector3& p) const;
    // From the near plane through the point.
    Ray ViewportPointToRay(const Vector3& p) const;
    Ray ScreenPointToRay(const Vector3& p) const;

protected:
    void InternalEnable() override;
    void InternalDisable() override;
};

} // namespace engine
