#include "shell/Camera/TouchField.h"

#include "shell/manager/ModeLinks.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace shell {

void TouchField::OnPointerDown(engine::PointerEventData& eventData) {
    Pressed = true;
    PointerId = eventData.pointerId;
    PointerOld = eventData.position;
}

void TouchField::OnPointerUp(engine::PointerEventData&) {
    Pressed = false;
}

void TouchField::OnPointerClick(engine::PointerEventData& eventData) {
    const engine::EventSystem* events = engine::EventSystem::current();
    const float slop = events ? static_cast<float>(events->pixelDragThreshold) : 10.f;
    if (engine::Distance(eventData.position, eventData.pressPosition) < slop) Shoot();
}

void TouchField::Update() {
    if (!Pressed) {
        TouchDist = {0, 0};
        return;
    }
    const engine::Vector2 current = PointerPosition();
    TouchDist = {current.x - PointerOld.x, -(current.y - PointerOld.y)};
    PointerOld = current;
}

// The pointer id is read as a touch index, as the game always has. Fingers whose ids lie past the touch
// count (scripted fingers, touch screens seen through the window) are found by id before falling back to
// the mouse, so that they turn the camera too.
engine::Vector2 TouchField::PointerPosition() const {
    const int count = engine::Input::touchCount();
    if (PointerId >= 0 && PointerId < count) return engine::Input::GetTouch(PointerId).position;
    for (const engine::Touch& t : engine::Input::touches())
        if (t.fingerId == PointerId) return t.position;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    return {mouse.x, mouse.y};
}

void TouchField::Shoot() {
    ModeLinks::RezuvHaven().ShootBasketball();
}

} // namespace shell
