#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"

#include <cmath>

namespace engine {
class RectTransform;
}

namespace shell {

enum class AxisOptions : int { Both = 0, Horizontal = 1, Vertical = 2 };

// The on-screen stick's input: a 2D direction, each axis in -1..1, zero while released. This is the side
// the player and the modes read; the finger handling that writes `input` lives with the floating stick.
class Joystick : public engine::Behaviour {
public:
    float handleRange = 1; // knob travel as a share of the ring's radius
    float deadZone = 0;    // input shorter than this reads zero
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false, snapY = false; // report -1, 0 or 1 on that axis
    engine::Ref<engine::RectTransform> background, handle;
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
};

// The stick the hub and every mode use (UIManager::floatingJoystick): its ring shows where the finger
// lands. Its finger handling comes with the on-screen stick.
class FloatingJoystick : public Joystick {};

} // namespace shell
