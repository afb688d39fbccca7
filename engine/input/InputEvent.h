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

    static InputEvent Key(KeyCode k, bool down) {
        return {Type::Key, k, down, 0, {0, 0}, InputDevice::Keyboard};
    }
    static InputEvent MouseMove(Vector2 p) {
        return {Type::MouseMove, KeyCode::None, false, 0, p, InputDevice::Mouse};
    }
    static InputEvent MouseButton(int button, bool down) {
        return {Type::MouseButton, KeyCode::None, down, button, {0, 0}, InputDevice::Mouse};
    }
    static InputEvent MouseWheel(Vector2 delta) {
        return {Type::MouseWheel, KeyCode::None, false, 0, delta, InputDevice::Mouse};
    }
    // A finger event; `device` tells what stood in for the finger (a mouse button, the stick keys).
    static InputEvent Finger(Type type, int fingerId, Vector2 p,
                             InputDevice device = InputDevice::Touchscreen) {
        return {type, KeyCode::None, false, fingerId, p, device};
    }
};

} // namespace engine
