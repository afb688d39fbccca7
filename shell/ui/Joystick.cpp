#include "shell/ui/Joystick.h"

#include "shell/manager/GameController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace shell {

float Joystick::SnapFloat(float value, AxisOptions snapAxis) const {
    if (value == 0) return value;
    const float sign = value > 0 ? 1.f : -1.f;
    if (axisOptions != AxisOptions::Both) return sign;
    const float length = std::sqrt(input.x * input.x + input.y * input.y);
    if (length == 0) return 0;
    const float angle = std::acos(std::clamp(input.y / length, -1.f, 1.f)) * 180.f / 3.14159265f;
    if (snapAxis == AxisOptions::Horizontal) return angle < 22.5f || angle > 157.5f ? 0.f : sign;
    if (snapAxis == AxisOptions::Vertical) return angle > 67.5f && angle < 112.5f ? 0.f : sign;
    return value;
}

void Joystick::Start() {
    SetHandleRange(handleRange);
    SetDeadZone(deadZone);
    baseRect = GetComponent<engine::RectTransform>();
    canvas = GetComponentInParent<engine::Canvas>();
    if (!canvas) engine::Debug::LogError("The Joystick is not placed inside a canvas");
    const engine::Vector2 centre{0.5f, 0.5f};
    if (background) background->SetPivot(centre);
    if (handle) {
        handle->SetAnchors(centre, centre);
        handle->SetPivot(centre);
        handle->SetAnchoredPosition({0, 0});
    }
}

void Joystick::OnPointerDown(engine::PointerEventData& eventData) {
    OnDrag(eventData);
}

void Joystick::OnDrag(engine::PointerEventData& eventData) {
    // Outside a canvas, or with a ring of no size, there is nothing to measure against.
    if (!canvas || !background) {
        input = {0, 0};
        return;
    }
    cam = canvas->renderMode() == engine::RenderMode::ScreenSpaceCamera ? canvas->worldCamera : nullptr;
    const engine::Vector2 centre = engine::RectTransformUtility::ScreenPosition(background.get());
    const engine::Vector2 radius = background->sizeDelta() / 2.f;
    const float scale = canvas->scaleFactor();
    if (radius.x <= 0 || radius.y <= 0 || scale <= 0) {
        input = {0, 0};
        return;
    }
    input = (eventData.position - centre) / (radius * scale);
    if (axisOptions == AxisOptions::Horizontal) input.y = 0;
    if (axisOptions == AxisOptions::Vertical) input.x = 0;
    const float magnitude = std::sqrt(input.x * input.x + input.y * input.y);
    HandleInput(magnitude, magnitude > 0 ? input / magnitude : engine::Vector2(0, 0));
    if (handle) handle->SetAnchoredPosition(input * radius * handleRange);
}

void Joystick::HandleInput(float magnitude, engine::Vector2 normalised) {
    if (magnitude > deadZone) {
        if (magnitude > 1) input = normalised;
    } else {
        input = {0, 0};
    }
}

void Joystick::OnPointerUp(engine::PointerEventData&) {
    input = {0, 0};
    if (handle) handle->SetAnchoredPosition({0, 0});
    const auto controller = GameController::Instance();
    if (controller && controller->GameType == GameType::BikeMaster && onJoystickReleased.listenerCount() > 0)
        onJoystickReleased.Invoke();
}

engine::Vector2 Joystick::ScreenPointToAnchoredPosition(engine::Vector2 screenPosition) const {
    engine::Vector2 local{0, 0};
    if (!baseRect || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                         baseRect.get(), screenPosition, cam.get(), local))
        return {0, 0};
    const engine::Rect area = baseRect->rect();
    const engine::Vector2 size{area.width, area.height};
    const engine::Vector2 pivotOffset = baseRect->pivot() * size;
    const engine::Vector2 anchorMax = background ? background->anchorMax() : engine::Vector2(0, 0);
    return local - anchorMax * size + pivotOffset;
}

} // namespace shell
