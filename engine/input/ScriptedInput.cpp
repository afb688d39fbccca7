#include "engine/input/ScriptedInput.h"

#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace engine {

namespace {
InputEvent KeyEvent(KeyCode k, bool down) {
    InputEvent e;
    e.type = InputEvent::Type::Key;
    e.key = k;
    e.down = down;
    e.device = InputDevice::Keyboard;
    return e;
}
} // namespace

void ScriptedInput::KeyDown(KeyCode key) {
    input_.Queue(KeyEvent(key, true));
}
void ScriptedInput::KeyUp(KeyCode key) {
    input_.Queue(KeyEvent(key, false));
}
void ScriptedInput::Tap(KeyCode key) {
    KeyDown(key);
    KeyUp(key); // carried over to the frame after the press
}

void ScriptedInput::MouseMove(Vector2 position) {
    InputEvent e;
    e.type = InputEvent::Type::MouseMove;
    e.position = position;
    e.device = InputDevice::Mouse;
    input_.Queue(e);
}

void ScriptedInput::MouseDown(int button) {
    InputEvent e;
    e.type = InputEvent::Type::MouseButton;
    e.id = button;
    e.down = true;
    e.device = InputDevice::Mouse;
    input_.Queue(e);
}

void ScriptedInput::MouseUp(int button) {
    InputEvent e;
    e.type = InputEvent::Type::MouseButton;
    e.id = button;
    e.down = false;
    e.device = InputDevice::Mouse;
    input_.Queue(e);
}

void ScriptedInput::Scroll(Vector2 delta) {
    InputEvent e;
    e.type = InputEvent::Type::MouseWheel;
    e.position = delta;
    e.device = InputDevice::Mouse;
    input_.Queue(e);
}

void ScriptedInput::Touch(int type, int fingerId, Vector2 position) {
    InputEvent e;
    e.type = static_cast<InputEvent::Type>(type);
    e.id = fingerId;
    e.position = position;
    e.device = InputDevice::Touchscreen;
    input_.Queue(e);
}

void ScriptedInput::TouchDown(int fingerId, Vector2 position) {
    Touch(static_cast<int>(InputEvent::Type::TouchBegin), fingerId, position);
}
void ScriptedInput::TouchMove(int fingerId, Vector2 position) {
    Touch(static_cast<int>(InputEvent::Type::TouchMove), fingerId, position);
}
void ScriptedInput::TouchUp(int fingerId) {
    Touch(static_cast<int>(InputEvent::Type::TouchEnd), fingerId, {});
}
void ScriptedInput::TouchCancel(int fingerId) {
    Touch(static_cast<int>(InputEvent::Type::TouchCancel), fingerId, {});
}

void ScriptedInput::SetScreenSize(int width, int height) {
    Screen::SetResolution(width, height);
}

void ScriptedInput::After(double realSeconds, std::function<void(ScriptedInput&)> step) {
    const double due = World::Current().time().unscaledTime + std::max(0.0, realSeconds);
    // Kept in due order; equal times run in the order they were scheduled.
    auto it = std::upper_bound(steps_.begin(), steps_.end(), due,
                               [](double d, const Step& s) { return d < s.due; });
    steps_.insert(it, Step{due, std::move(step)});
}

void ScriptedInput::RunDueSteps(double now) {
    // A step may schedule further steps; those that are already due run in this frame as well.
    while (!steps_.empty() && steps_.front().due <= now + 1e-9) {
        Step s = std::move(steps_.front());
        steps_.erase(steps_.begin());
        s.fn(*this);
    }
}

} // namespace engine
