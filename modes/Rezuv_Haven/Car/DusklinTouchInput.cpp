/*
 * Turns pointer presses into a held flag, optionally shrinking the button, always from the scale
 * recorded at Start so that repeated presses do not compound.
 */
#include "modes/Rezuv_Haven/Car/DusklinTouchInput.h"

#include "engine/core/Transform.h"

namespace Rezuv_Haven {

void DusklinTouchInput::Start() {
    rectTransform = transform();
    initialScale = rectTransform->localScale();
}

void DusklinTouchInput::ButtonDown() {
    buttonPressed = true;
    // A press before Start still sets the flag and skips only the scaling, as rectTransform is
    // unset.
    if (changeScaleOnPressed && rectTransform)
        rectTransform->SetLocalScale(initialScale * scaleDownMultiplier);
}

void DusklinTouchInput::ButtonUp() {
    buttonPressed = false;
    if (changeScaleOnPressed && rectTransform) rectTransform->SetLocalScale(initialScale);
}

void DusklinTouchInput::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    ButtonDown();
}

void DusklinTouchInput::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    ButtonUp();
}

} // namespace Rezuv_Haven
