// The chase HUD and its intro popup, under UI/Canvas, clear of the stick's lower-left area.
#include "modes/chase/UI/ChaseModePanel.h"
#include "modes/chase/content/ChaseSprites.h"
#include "modes/chase/player/FirstPersonController.h"
#include "modes/chase/player/TalvenorInputs.h"

#include "shell/Camera/TouchField.h"
#include "shell/content/UiBuild.h"
#include "shell/manager/GameController.h"
#include "shell/manager/HubUi.h"
#include "shell/manager/UIManager.h"

#include "engine/core/GameObject.h"

namespace chase {
namespace {
using namespace shell::uibuild;
using Talvenor::UICanvasControllerInput;

constexpr engine::Vector2 kButton{220, 140};

// The HUD's on-screen controls write the chase player's inputs (found at the first press: the chase player
// is built after the interface).
UICanvasControllerInput* Controls(engine::GameObject* panel) {
    return panel->AddComponent<UICanvasControllerInput>();
}

// A full-screen tint that starts hidden. It is no raycast target, so while it is shown touches
// still reach the controls under it.
engine::GameObject* Overlay(const char* name, engine::Transform* parent, engine::Color color) {
    engine::Image* img = engine::UIFactory::CreateImage(name, parent, "White", color);
    img->raycastTarget = false;
    Stretch(img);
    img->gameObject()->SetActive(false);
    return img->gameObject();
}

void BuildChaseModePanel(shell::UIManager& ui, engine::Transform* canvas) {
    // The sprites must be registered before the arrow below asks for "chase_arrow" by name.
    // Calling this again from another builder costs only a lookup.
    PaintChaseSprites();
    engine::GameObject* go =
        shell::HubUi::MakePanel("chaseModePanel", canvas, {shell::UiOrder::kModeHud, true});
    auto* hud = go->AddComponent<ChaseModePanel>();
    // The handlers below capture this pointer and hud as raw pointers. Both are components of the
    // panel that the buttons hang under.
    UICanvasControllerInput* in = Controls(go);
    engine::Transform* t = go->transform();
    hud->LightBlood = Overlay("LightBlood", t, {0.8f, 0, 0, 0.25f});
    hud->HeavyBlood = Overlay("HeavyBlood", t, {0.6f, 0, 0, 0.55f});

    // The right half turns the view; the buttons above it keep their taps.
    engine::Image* zone =
        engine::UIFactory::CreateImage("VirtualLookInput", t, {}, engine::Color(0, 0, 0, 0));
    // Anchors from {0.5, 0} to {1, 1} with no offsets tie the zone to the canvas, so it stays the
    // right half at any screen size. It is created before the buttons, which as later siblings lie
    // over it.
    Rect(zone)->SetLayout({0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* look = zone->gameObject()->AddComponent<ChaseLookZone>();
    look->field = zone->gameObject()->AddComponent<shell::TouchField>();
    look->controls = in;

    // The monster arrows' template; the HUD places its copies.
    engine::Image* arrow =
        engine::UIFactory::CreateImage("EnemyNearby", t, "chase_arrow", engine::Color{1, 0.2f, 0.15f, 1});
    arrow->raycastTarget = false;
    // Anchored to the lower-left corner with a centred pivot: a copy's position is measured from
    // that corner to the middle of the arrow.
    Rect(arrow)->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {90, 90});
    arrow->gameObject()->SetActive(false);
    hud->EnemyNearby = arrow;
    engine::Text* timer = engine::UIFactory::CreateText("timeCountText", t, "0", 90);
    timer->alignment = engine::TextAnchor::MiddleCenter;
    timer->SetColor(engine::Color::white());
    timer->raycastTarget = false;
    Place(timer, {0.5f, 1}, {0, -200}, {400, 120});
    hud->timeCountText = timer;

    engine::GameObject* holder = engine::GameObject::Create("buttonHolder", t);
    holder->AddComponent<engine::RectTransform>();
    // The holder covers the whole panel, so a button anchored to the holder's corner sits where it
    // would if it hung directly under the panel.
    Stretch(holder->transform()->gameObject()->GetComponent<engine::RectTransform>());
    hud->buttonHolder = holder;
    engine::Transform* h = holder->transform();
    // Offsets count from the lower-right corner. The columns at -400 and -160 are 240 apart, which
    // leaves 20 between buttons 220 wide; rows 180 apart leave 40 between buttons 140 high.
    const auto at = [](engine::Button* b, engine::Vector2 offset) {
        Place(b, {1, 0}, offset, kButton);
        return b->gameObject();
    };
    hud->hideBtn =
        at(ActionButton("hideBtn", h, "Hide", {}, kButton, hud, [in] { in->VirtualMorphInput(true); }),
           {-400, 520});
    hud->PushBtn =
        at(ActionButton("PushBtn", h, "Push", {}, kButton, hud, [in] { in->VirtualPushInput(true); }),
           {-160, 520});
    at(ActionButton("VirtualKickInput", h, "Kick", {}, kButton, hud, [in] { in->VirtualKickInput(true); }),
       {-400, 340});
    at(ActionButton("VirtualJumpInput", h, "Jump", {}, kButton, hud, [in] { in->VirtualJumpInput(true); }),
       {-160, 340});
    hud->SpeedButton =
        at(ActionButton("SpeedButton", h, "Speed", {}, kButton, hud, [hud] { hud->OnSpeedButtonPressed(); }),
           {-160, 700});
    engine::Button* box =
        ActionButton("BoxButton", h, "Box", {}, kButton, hud, [hud] { hud->OnBoxButtonPressed(); });
    hud->BoxButton = at(box, {-400, 700});
    // A child of the Box button, so it moves and hides together with it.
    hud->boxBoosterCountText = Label("boxBoosterCountText", box->transform(), "0", 40, {80, 50}, {60, 50});

    // The two exit buttons hang under the panel and not under buttonHolder, so they can be shown
    // while the holder is off. They reuse the places of Jump and Kick and would cover those if the
    // holder were on as well.
    hud->ExitHideBtn = at(
        ActionButton("ExitHideBtn", t, "Leave", {}, kButton, hud, [in] { in->VirtualExitMorphInput(true); }),
        {-160, 340});
    hud->BoxExitButton = at(ActionButton("BoxExitButton", t, "Leave box", {}, kButton, hud,
                                         [hud] { hud->OnExitHideButtonPressed(); }),
                            {-400, 340});
    engine::Button* setting =
        ActionButton("OnSetting", t, "||", {}, {120, 120}, hud, [hud] { hud->OnSetting(); });
    Place(setting, {1, 1}, {-90, -90}, {120, 120});
    ui.chaseModePanel = hud;
}

void BuildChaseModeTimeCount(shell::UIManager& ui, engine::Transform* canvas) {
    engine::GameObject* go =
        shell::HubUi::MakePanel("chaseModeTimeCount", canvas, {shell::UiOrder::kScreen, true, true});
    auto* popup = go->AddComponent<ChaseModeTimeCount>();
    engine::Image* card = Card("card", go->transform(), {900, 600});
    Label("info", card->transform(),
          "Survive! Hide, push and kick. Every second counts toward the next monster.", 52, {0, 80},
          {820, 300});
    // A child of the panel made after the card, so it is drawn over it. Its lower edge is at -180
    // - 65 = -245, inside the card's -300.
    ActionButton("HideInfo", go->transform(), "OK", {0, -180}, {360, 130}, popup,
                 [popup] { popup->HideInfo(); });
    ui.chaseModeTimeCount = popup;
}

// The initialiser only hands over the builders; the panels are made later, when the hub calls them
// with its canvas. The && stops at the first registration that returns false.
const bool registered = shell::HubUi::Register("chaseModePanel", BuildChaseModePanel) &&
                        shell::HubUi::Register("chaseModeTimeCount", BuildChaseModeTimeCount);

} // namespace
} // namespace chase
