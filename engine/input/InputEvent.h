#pragma once
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// One device event as a source reports it. Sources queue these; the input system applies them at the start
// of the next frame, so a whole frame sees one consistent state.
struct InputEvent {
    enum class Type { Key, MouseMove, MouseButton, MouseWheel, TouchBegin, TouchMove, TouchEnd, TouchCancel };
    Type type = Type::Key;
    KeyCode key = KeyCode::None;
    bool down = false;
    int id = 0;             // mouse button (0 left, 1 right, 2 middle) or finger id
    Vector2 position{0, 0}; // screen pixels, bottom-left origin
    InputDevice device = InputDevice::Keyboard;
};

} // namespace engine
