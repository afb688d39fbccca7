#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips what is below it (drawing and pointers) to its rectangle; the graphic on its object is the mask's
// shape and is drawn only with `showMaskGraphic`.
class Mask : public UIBehaviour {
public:
    Mask() : UIBehaviour(UIKind::Mask) {}
    bool showMaskGraphic = true;
};

} // namespace engine
