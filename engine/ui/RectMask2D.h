#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips what is below it (drawing and pointers) to its rectangle shrunk by `padding` (left, bottom, right,
// top), without needing a graphic.
class RectMask2D : public UIBehaviour {
public:
    RectMask2D() : UIBehaviour(UIKind::RectMask2D) {}
    Vector4 padding{0, 0, 0, 0};
};

} // namespace engine
