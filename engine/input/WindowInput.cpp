/*
 * Turns window callbacks into queued input events, and lets mouse and keyboard stand in for
 * fingers when simulateTouches is set. A callback queues its plain event first and then, if it
 * applies, a touch: a pressed mouse button becomes a finger at the cursor, and held direction keys
 * become a finger dragging a stick. The simulated touches carry the device that really caused
 * them, so lastDevice still reports keyboard or mouse.
 */
#include "engine/input/WindowInput.h"

#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace engine {
namespace {
constexpr int kMouseFinger0 = 0;
constexpr int kStickFinger = 2;
// Keeps ids apart: mouse buttons use fingers 0 and 1, the stick 2, and real finger 0 becomes 10.
constexpr int kRealFingerOffset = 10;
using Type = InputEvent::Type;
} // namespace

void WindowInput::Attach(int width, int height) {
    input_.SetDevicePresent(InputDevice::Keyboard, true);
    input_.SetDevicePresent(InputDevice::Mouse, true);
    // Simulated touches don't count as a touchscreen, so a scheme that needs one isn't picked at
    // start.
    input_.SetDevicePresent(InputDevice::Touchscreen, false);
    OnResize(width, height);
}

void WindowInput::OnResize(int width, int height) {
    Screen::SetResolution(width, height);
}

// Window y grows downwards, screen y upwards: with height 1920, 100 from the top becomes 1820.
Vector2 WindowInput::ToScreen(float x, float yFromTop) const {
    return {x, static_cast<float>(Screen::height()) - yFromTop};
}

void WindowInput::OnKey(KeyCode key, bool down) {
    input_.Queue(InputEvent::Key(key, down));

    int dir = -1;
    switch (key) {
    case KeyCode::W:
    case KeyCode::UpArrow:
        dir = 0;
        break;
    case KeyCode::S:
    case KeyCode::DownArrow:
        dir = 1;
        break;
    case KeyCode::A:
    case KeyCode::LeftArrow:
        dir = 2;
        break;
    case KeyCode::D:
    case KeyCode::RightArrow:
        dir = 3;
        break;
    default:
        break;
    }
    // The key event is queued already; only the simulated stick is skipped.
    if (dir < 0 || !simulateTouches) return;
    dirHeld_[dir] = down;
    UpdateStick();
}

void WindowInput::UpdateStick() {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const Vector2 anchor{stickAnchor.x * w, stickAnchor.y * h};
    const Vector2 dir{(dirHeld_[3] ? 1.f : 0.f) - (dirHeld_[2] ? 1.f : 0.f),
                      (dirHeld_[0] ? 1.f : 0.f) - (dirHeld_[1] ? 1.f : 0.f)};
    // Tests the keys, not the direction: left and right together give a zero direction, yet the
    // finger stays down, resting on the anchor.
    const bool any = dirHeld_[0] || dirHeld_[1] || dirHeld_[2] || dirHeld_[3];
    const float len = glm::length(dir);
    // Scaled to length 1, so diagonals reach no further: up and right give about (0.71, 0.71). The
    // zero vector is not divided.
    const Vector2 target = anchor + (len > 0 ? dir / len : dir) * (stickRadius * std::min(w, h));
    if (any && !stickDown_) {
        // Begins on the anchor and moves afterwards. InputSystem shows the two in separate frames,
        // so the touch starts at the centre and is then dragged.
        input_.Queue(InputEvent::Finger(Type::TouchBegin, kStickFinger, anchor, InputDevice::Keyboard));
        stickDown_ = true;
    }
    if (any) {
        input_.Queue(InputEvent::Finger(Type::TouchMove, kStickFinger, target, InputDevice::Keyboard));
    } else if (stickDown_) {
        input_.Queue(InputEvent::Finger(Type::TouchEnd, kStickFinger, anchor, InputDevice::Keyboard));
        stickDown_ = false;
    }
}

void WindowInput::OnMouseMove(float x, float yFromTop) {
    cursor_ = ToScreen(x, yFromTop);
    input_.Queue(InputEvent::MouseMove(cursor_));
    if (!simulateTouches) return;
    for (int b = 0; b < 2; ++b)
        if (buttonDown_[b])
            input_.Queue(InputEvent::Finger(Type::TouchMove, kMouseFinger0 + b, cursor_, InputDevice::Mouse));
}

void WindowInput::OnMouseButton(int button, bool down) {
    input_.Queue(InputEvent::MouseButton(button, down));
    // The third button has no finger; its id would be the stick's.
    if (!simulateTouches || button < 0 || button > 1) return;
    if (buttonDown_[button] == down) return;
    buttonDown_[button] = down;
    input_.Queue(InputEvent::Finger(down ? Type::TouchBegin : Type::TouchEnd, kMouseFinger0 + button, cursor_,
                                    InputDevice::Mouse));
}

void WindowInput::OnMouseWheel(float dx, float dy) {
    input_.Queue(InputEvent::MouseWheel({dx, dy}));
}

// Takes fractions of the screen: (0.5, 0.25 from the top) on 1080 x 1920 is (540, 1440). If both
// flags are set, down wins.
void WindowInput::OnFinger(int fingerId, float nx, float nyFromTop, bool down, bool up) {
    const Vector2 pos{nx * static_cast<float>(Screen::width()),
                      (1.f - nyFromTop) * static_cast<float>(Screen::height())};
    const Type type = down ? Type::TouchBegin : (up ? Type::TouchEnd : Type::TouchMove);
    // An end event's position is ignored, so a move first brings the touch to the point where the
    // finger lifted.
    if (type == Type::TouchEnd)
        input_.Queue(
            InputEvent::Finger(Type::TouchMove, fingerId + kRealFingerOffset, pos, InputDevice::Touchscreen));
    input_.Queue(InputEvent::Finger(type, fingerId + kRealFingerOffset, pos, InputDevice::Touchscreen));
}

} // namespace engine
