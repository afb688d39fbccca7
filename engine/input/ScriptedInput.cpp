/*
 * Plays the part of a device for scripts: the press, move and touch calls wrap their arguments in
 * an event and append it to the InputSystem's queue. Timed steps wait in steps_, sorted by due
 * time, until Gather calls RunDueSteps ahead of draining that queue.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace engine {

using Type = InputEvent::Type;

void ScriptedInput::KeyDown(KeyCode key) {
    input_.Queue(InputEvent::Key(key, true));
}
void ScriptedInput::KeyUp(KeyCode key) {
    input_.Queue(InputEvent::Key(key, false));
}
void ScriptedInput::Tap(KeyCode key) {
    KeyDown(key);
    KeyUp(key); // carried over to the frame after the press
}

void ScriptedInput::MouseMove(Vector2 position) {
    input_.Queue(InputEvent::MouseMove(position));
}
void ScriptedInput::MouseDown(int button) {
    input_.Queue(InputEvent::MouseButton(button, true));
}
void ScriptedInput::MouseUp(int button) {
    input_.Queue(InputEvent::MouseButton(button, false));
}
void ScriptedInput::Scroll(Vector2 delta) {
    input_.Queue(InputEvent::MouseWheel(delta));
}

void ScriptedInput::TouchDown(int fingerId, Vector2 position) {
    input_.Queue(InputEvent::Finger(Type::TouchBegin, fingerId, position));
}
void ScriptedInput::TouchMove(int fingerId, Vector2 position) {
    input_.Queue(InputEvent::Finger(Type::TouchMove, fingerId, position));
}
// The empty position is harmless, as a touch ends where it last was.
void ScriptedInput::TouchUp(int fingerId) {
    input_.Queue(InputEvent::Finger(Type::TouchEnd, fingerId, {}));
}
void ScriptedInput::TouchCancel(int fingerId) {
    input_.Queue(InputEvent::Finger(Type::TouchCancel, fingerId, {}));
}

void ScriptedInput::SetScreenSize(int width, int height) {
    Screen::SetResolution(width, height);
}

void ScriptedInput::After(double realSeconds, std::function<void(ScriptedInput&)> step) {
    // A negative delay counts as zero.
    const double due = World::Current().time().unscaledTime + std::max(0.0, realSeconds);
    // Kept in due order; equal times run in the order they were scheduled.
    auto it = std::upper_bound(steps_.begin(), steps_.end(), due,
                               [](double d, const Step& s) { return d < s.due; });
    steps_.insert(it, Step{due, std::move(step)});
}

// The small tolerance keeps a step from slipping a frame when rounding leaves its due time just
// above now.
void ScriptedInput::RunDueSteps(double now) {
    // A step may schedule further steps; those that are already due run in this frame as well.
    while (!steps_.empty() && steps_.front().due <= now + 1e-9) {
        // Taken out before it is called, because the step may call After and so shift or
        // reallocate steps_.
        Step s = std::move(steps_.front());
        steps_.erase(steps_.begin());
        s.fn(*this);
    }
}

} // namespace engine
