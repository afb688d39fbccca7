#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/ui/PointerHandlers.h"

#include <cmath>

namespace engine {
class Camera;
class Canvas;
class RectTransform;
} // namespace engine

namespace shell {

enum class AxisOptions : int { Both = 0, Horizontal = 1, Vertical = 2 };

// The on-screen stick's input: a 2D direction, each axis in -1..1, zero while released. The player and the
// modes read it; a finger pressed and dragged on the stick's own area writes it, measured from the ring's
// centre in ring radii.
class Joystick : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
public:
    float handleRange = 1; // knob travel as a share of the ring's radius
    float deadZone = 0;    // input shorter than this reads zero
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false, snapY = false; // report -1, 0 or 1 on that axis
    engine::Ref<engine::RectTransform> background, handle;
    engine::Ref<engine::RectTransform> baseRect; // the stick's own area, at start
    engine::Ref<engine::Canvas> canvas;          // the enclosing canvas, at start
    engine::Ref<engine::Camera> cam;             // a camera-space canvas's camera, per drag
    engine::Vector2 input{0, 0};
    // Raised on release, only while the bike course runs.
    engine::Signal<> onJoystickReleased;

    float HandleRange() const { return handleRange; }
    void SetHandleRange(float value) { handleRange = std::abs(value); }
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float value) { deadZone = std::abs(value); }

    float Horizontal() const { return snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x; }
    float Vertical() const { return snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y; }
    engine::Vector2 Direction() const { return {Horizontal(), Vertical()}; }

    // -1, 0 or 1 for one axis of the input: with both axes reported the input's angle from straight up
    // decides which axis it leans to.
    float SnapFloat(float value, AxisOptions snapAxis) const;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    // A screen point in the area's anchored coordinates for the ring; zero when it cannot be converted.
    engine::Vector2 ScreenPointToAnchoredPosition(engine::Vector2 screenPosition) const;

private:
    void HandleInput(float magnitude, engine::Vector2 normalised);
};

} // namespace shell
