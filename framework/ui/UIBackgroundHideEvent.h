#pragma once
#include "framework/core/GameEvent.h"

#include "engine/core/Object.h"

namespace framework {

class UIElement;

// Defined for listeners of the bus; nothing raises it.
class UIBackgroundHideEvent : public GameEvent {
public:
    engine::Ref<UIElement> uiElement;
    bool instantAction = false;
};

} // namespace framework
