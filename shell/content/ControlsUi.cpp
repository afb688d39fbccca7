#include "shell/content/ControlsUi.h"

#include "shell/Camera/TouchField.h"
#include "shell/manager/HubUi.h"
#include "shell/manager/UIManager.h"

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

} // namespace

TouchField* BuildTouchField(engine::Transform* canvas) {
    engine::GameObject* go = Layer("touchField", canvas, kTouchFieldOrder);
    // Invisible, but it must take hits.
    go->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0));
    return go->AddComponent<TouchField>();
}

void BuildControls(UIManager& ui, engine::Transform* canvas) {
    ui.touchField = BuildTouchField(canvas);
}

} // namespace shell
