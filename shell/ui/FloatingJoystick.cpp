/*
 * Moves a joystick's ring to the press and shows it, then hides it on release, leaving the stick
 * handling to the base class.
 */
#include "shell/ui/FloatingJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace shell {

void FloatingJoystick::Start() {
    Joystick::Start();
    if (background) background->gameObject()->SetActive(false);
}

void FloatingJoystick::OnPointerDown(engine::PointerEventData& eventData) {
    if (background) {
        background->SetAnchoredPosition(ScreenPointToAnchoredPosition(eventData.position));
        background->gameObject()->SetActive(true);
    }
    // Called after the ring is placed, so the base handles the press with the ring already at its
    // new position.
    Joystick::OnPointerDown(eventData);
}

void FloatingJoystick::OnPointerUp(engine::PointerEventData& eventData) {
    if (background) background->gameObject()->SetActive(false);
    Joystick::OnPointerUp(eventData);
}

} // namespace shell
