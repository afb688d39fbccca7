#pragma once

namespace engine {
class Transform;
}

namespace shell {

class UIManager;

// The shared player's death popups under the persistent canvas, hidden: UI/Canvas/reviveUi,
// checkPointSkipUi, canNotSkipPanel and loseUi.
void BuildDeathPopups(UIManager& ui, engine::Transform* canvas);

} // namespace shell
