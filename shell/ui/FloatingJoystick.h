#pragma once
#include "shell/ui/Joystick.h"

namespace shell {

// The stick that appears where the finger lands: its ring is hidden until a press on the stick's area,
// placed under the finger, and hidden again on release. UIManager.floatingJoystick is the shell's one.
class FloatingJoystick : public Joystick {
public:
    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

} // namespace shell
