#pragma once

namespace engine {
class Transform;
}

namespace shell {

class UIManager;

// The hub's steering controls under the persistent canvas: UI/Canvas/floatingJoystick over the lower-left
// quarter and UI/Canvas/touchField over the whole screen, below everything else in hit order.
void BuildControls(UIManager& ui, engine::Transform* canvas);

class FloatingJoystick;
class TouchField;
// Each control alone (tests build them without the registry).
FloatingJoystick* BuildFloatingJoystick(engine::Transform* canvas);
TouchField* BuildTouchField(engine::Transform* canvas);

} // namespace shell
