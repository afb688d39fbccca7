#include "shell/content/ControlsUi.h"

#include "shell/Camera/TouchField.h"
#include "shell/manager/HubUi.h"
#include "shell/manager/UIManager.h"
#include "shell/ui/FloatingJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

namespace shell {
namespace {

// Below the mode HUDs and the stick, so that any of them takes a touch first.
constexpr int kTouchFieldOrder = UiOrder::kModeHud - 10;

// The stick's area is the lower-left quarter of the reference screen (1080 x 1920); sizes in reference
// pixels.
constexpr engine::Vector2 kStickArea{540, 900};
constexpr engine::Vector2 kRing{320, 320};
constexpr engine::Vector2 kKnob{130, 130};
constexpr float kDeadZone = 0.1f;

// canvas/<name> stretched over the screen on a canvas of its own at `order`.
engine::GameObject* Layer(const char* name, engine::Transform* canvas, int order) {
    engine::GameObject* go = engine::UIFactory::CreateObject(name, canvas);
    go->GetComponent<engine::RectTransform>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* c = go->AddComponent<engine::Canvas>();
    c->SetOverrideSorting(true);
    c->SetSortingOrder(order);
    go->AddComponent<engine::GraphicRaycaster>();
    return go;
}

engine::RectTransform* RectOf(engine::Component* c) {
    return c->gameObject()->GetComponent<engine::RectTransform>();
}

} // namespace

FloatingJoystick* BuildFloatingJoystick(engine::Transform* canvas) {
    engine::GameObject* go = Layer("floatingJoystick", canvas, UiOrder::kModeHud);
    go->GetComponent<engine::RectTransform>()->SetLayout({0, 0}, {0, 0}, {0, 0}, {0, 0}, kStickArea);
    go->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0)); // takes the finger

    engine::Image* ring =
        engine::UIFactory::CreateImage("background", go->transform(), "Knob", engine::Color(1, 1, 1, 0.35f));
    ring->raycastTarget = false;
    RectOf(ring)->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, kStickArea / 2.f, kRing);
    engine::Image* knob =
        engine::UIFactory::CreateImage("handle", ring->transform(), "Knob", engine::Color(1, 1, 1, 0.8f));
    knob->raycastTarget = false;
    RectOf(knob)->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kKnob);

    auto* stick = go->AddComponent<FloatingJoystick>();
    stick->background = RectOf(ring);
    stick->handle = RectOf(knob);
    stick->handleRange = 1;
    stick->deadZone = kDeadZone;
    stick->axisOptions = AxisOptions::Both;
    stick->snapX = stick->snapY = false;
    return stick;
}

TouchField* BuildTouchField(engine::Transform* canvas) {
    engine::GameObject* go = Layer("touchField", canvas, kTouchFieldOrder);
    // Invisible, but it must take hits.
    go->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0));
    return go->AddComponent<TouchField>();
}

void BuildControls(UIManager& ui, engine::Transform* canvas) {
    ui.floatingJoystick = BuildFloatingJoystick(canvas);
    ui.touchField = BuildTouchField(canvas);
}

} // namespace shell
