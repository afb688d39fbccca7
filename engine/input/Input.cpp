/*
 * Answers device queries by passing each one to the object that InputSystem::Get() returns, and
 * keeps no state here. A call either returns the reply unchanged or adapts it: a vector is
 * widened, a list size becomes an int, an index is checked first.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace engine {

bool Input::GetKey(KeyCode key) {
    return InputSystem::Get().GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return InputSystem::Get().GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return InputSystem::Get().GetKeyUp(key);
}
bool Input::anyKey() {
    return InputSystem::Get().anyKey();
}
bool Input::anyKeyDown() {
    return InputSystem::Get().anyKeyDown();
}

bool Input::GetMouseButton(int button) {
    return InputSystem::Get().GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
    return InputSystem::Get().GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    return InputSystem::Get().GetMouseButtonUp(button);
}
Vector3 Input::mousePosition() {
    // The screen position has two components, so z is filled with 0.
    return Vector3(InputSystem::Get().mousePosition(), 0.f);
}
Vector2 Input::mouseScrollDelta() {
    return InputSystem::Get().mouseScrollDelta();
}
bool Input::mousePresent() {
    return InputSystem::Get().devicePresent(InputDevice::Mouse);
}

int Input::touchCount() {
    return static_cast<int>(InputSystem::Get().touches().size());
}

Touch Input::GetTouch(int index) {
    const auto& t = InputSystem::Get().touches();
    // Negatives need their own test because the cast below would turn -1 into a huge index. With
    // two touches, 0 and 1 pass and 2 is refused.
    if (index < 0 || index >= static_cast<int>(t.size())) {
        Debug::LogError("Index out of bounds: touch {0} of {1}", index, t.size());
        return {};
    }
    return t[static_cast<std::size_t>(index)];
}

// Hands out a reference rather than a copy, so copy the list to keep one frame's touches.
const std::vector<Touch>& Input::touches() {
    return InputSystem::Get().touches();
}
bool Input::touchSupported() {
    return InputSystem::Get().devicePresent(InputDevice::Touchscreen);
}

float Input::GetAxis(std::string_view axisName) {
    return InputSystem::Get().GetAxis(axisName);
}
float Input::GetAxisRaw(std::string_view axisName) {
    return InputSystem::Get().GetAxisRaw(axisName);
}

} // namespace engine
