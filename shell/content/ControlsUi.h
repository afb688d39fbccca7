#pragma once

namespace engine {
class Transform;
}

namespace shell {

class UIManager;

// The hub's steering controls under the persistent canvas: UI/Canvas/touchField over the whole screen,
// below everything else in hit order.
void BuildControls(UIManager& ui, engine::Transform* canvas);

class TouchField;
// canvas/touchField alone (tests build it without the registry).
TouchField* BuildTouchField(engine::Transform* canvas);

} // namespace shell
