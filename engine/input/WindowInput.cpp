#include "engine/input/WindowInput.h"

#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace engine {
namespace {
constexpr int kMouseFinger0 = 0;
constexpr int kStickFinger = 2;
constexpr int kRealFingerOffset = 10;

InputEvent TouchEvent(InputEvent::Type type, int id, Vector2 pos, InputDevice device) {
    InputEvent e;
    e.type = type;
    e.id = id;
    e.position = pos;
    e.device = device;
    return e;
}
} // namespace

void WindowInput::Attach(int width, int height) {
    input_.SetDevicePresent(InputDevice::Keyboard, true);
    input_.SetDevicePresent(InputDevice::Mouse, true);
    input_.SetDevicePresent(InputDevice::Touchscreen, false);
    OnResize(width, height);
}

void WindowInput::OnResize(int width, int height) {
    Screen::SetResolution(width, height);
}

Vector2 WindowInput::ToScreen(float x, float yFromTop) const {
    return {x, static_cast<float>(Screen::height()) - yFromTop};
}

void WindowInput::OnKey(KeyCode key, bool down) {
    InputEvent e;
    e.type = InputEvent::Type::Key;
    e.key = key;
    e.down = down;
    e.device = InputDevice::Keyboard;
    input_.Queue(e);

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
    if (dir < 0 || !simulateTouches) return;
    dirHeld_[dir] = down;
    UpdateStick();
}

void WindowInput::UpdateStick() {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const Vector2 anchor{stickAnchor.x * w, stickAnchor.y * h};
    const Vector2 dir{(dirHeld_[3] ? 1.f : 0.f) - (dirHeld_[2] ? 1.f : 0.f),
                      (dirHeld_[0] ? 1.f : 0.f) - (dirHeld_[1] ? 1.f : 0.f)};
    const bool any = dirHeld_[0] || dirHeld_[1] || dirHeld_[2] || dirHeld_[3];
    const float len = glm::length(dir);
    const Vector2 target = anchor + (len > 0 ? dir / len : dir) * (stickRadius * std::min(w, h));
    if (any && !stickDown_) {
        input_.Queue(TouchEvent(InputEvent::Type::TouchBegin, kStickFinger, anchor, InputDevice::Keyboard));
        stickDown_ = true;
    }
    if (any) {
        input_.Queue(TouchEvent(InputEvent::Type::TouchMove, kStickFinger, target, InputDevice::Keyboard));
    } else if (stickDown_) {
        input_.Queue(TouchEvent(InputEvent::Type::TouchEnd, kStickFinger, anchor, InputDevice::Keyboard));
        stickDown_ = false;
    }
}

void WindowInput::OnMouseMove(float x, float yFromTop) {
    cursor_ = ToScreen(x, yFromTop);
    InputEvent e;
    e.type = InputEvent::Type::MouseMove;
    e.position = cursor_;
    e.device = InputDevice::Mouse;
    input_.Queue(e);
    if (!simulateTouches) return;
    for (int b = 0; b < 2; ++b)
        if (buttonDown_[b])
            input_.Queue(
                TouchEvent(InputEvent::Type::TouchMove, kMouseFinger0 + b, cursor_, InputDevice::Mouse));
}

void WindowInput::OnMouseButton(int button, bool down) {
    InputEvent e;
    e.type = InputEvent::Type::MouseButton;
    e.id = button;
    e.down = down;
    e.device = InputDevice::Mouse;
    input_.Queue(e);
    if (!simulateTouches || button < 0 || button > 1) return;
    if (buttonDown_[button] == down) return;
    buttonDown_[button] = down;
    input_.Queue(TouchEvent(down ? InputEvent::Type::TouchBegin : InputEvent::Type::TouchEnd,
                            kMouseFinger0 + button, cursor_, InputDevice::Mouse));
}

void WindowInput::OnMouseWheel(float dx, float dy) {
    InputEvent e;
    e.type = InputEvent::Type::MouseWheel;
    e.position = {dx, dy};
    e.device = InputDevice::Mouse;
    input_.Queue(e);
}

void WindowInput::OnFinger(int fingerId, float nx, float nyFromTop, bool down, bool up) {
    const Vector2 pos{nx * static_cast<float>(Screen::width()),
                      (1.f - nyFromTop) * static_cast<float>(Screen::height())};
    const InputEvent::Type type =
        down ? InputEvent::Type::TouchBegin : (up ? InputEvent::Type::TouchEnd : InputEvent::Type::TouchMove);
    if (type == InputEvent::Type::TouchEnd)
        input_.Queue(TouchEvent(InputEvent::Type::TouchMove, fingerId + kRealFingerOffset, pos,
                                InputDevice::Touchscreen));
    input_.Queue(TouchEvent(type, fingerId + kRealFingerOffset, pos, InputDevice::Touchscreen));
}

} // namespace engine
