#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Lets pointers hit the graphics of the canvas on its object (nested canvases need their own).
class GraphicRaycaster : public UIBehaviour {
public:
    GraphicRaycaster() : UIBehaviour(UIKind::GraphicRaycaster) {}
    // Graphics turned away from the screen (a card flipped about its vertical axis) are not hit.
    bool ignoreReversedGraphics = true;
};

} // namespace engine
