// The match HUD, UI/Canvas/ToiletWarPanel: the level and scoreboard below the gold and rank counters, the
// Ready and Go images in the middle, the settings, shop and leaderboard buttons top right and left, the
// booster buttons down the right edge and Jump and Attack bottom right, clear of the stick's lower-left
// quarter.
#include "modes/Toilet_war/UI/TWScoreboardControl.h"
#include "modes/Toilet_war/UI/ToiletWarPanel.h"

#include "shell/content/UiBuild.h"
#include "shell/manager/HubUi.h"
#include "shell/manager/UIManager.h"
#include "shell/player/BtnBooster.h"
#include "shell/ui/TimeCD.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"

namespace Toilet_war {
namespace {

using namespace shell::uibuild;
using engine::Vector2;
using shell::Fennick_reskin::BoosterType;
using shell::Fennick_reskin::BtnBooster;

// Fractions of the parent's rectangle, x to the right and y up, so offsets from a top or right
// anchor are negative to move inwards.
constexpr Vector2 kTop{0.5f, 1}, kTopLeft{0, 1}, kTopRight{1, 1}, kBottomRight{1, 0}, kCentre{0.5f, 0.5f};
constexpr Vector2 kRoundButton{170, 170};
constexpr Vector2 kBoosterButton{150, 150};

// Created at {0, 0} and then pinned to the anchor by Place. The text starts empty; SetInfo fills
// the level label later.
engine::Text* TopLabel(const char* name, engine::Transform* parent, Vector2 anchor, Vector2 offset,
                       int size) {
    engine::Text* tx = Label(name, parent, "", size, {0, 0}, {360, 90});
    Place(tx, anchor, offset, {360, 90});
    return tx;
}

// Takes the handler as a template parameter so that each button can pass its own lambda, which is
// moved on into ActionButton. Place then overrides the {0, 0} position with the anchor and offset.
template <class Fn>
engine::Button* CornerButton(const char* name, const char* label, engine::Transform* parent, Vector2 anchor,
                             Vector2 offset, Vector2 size, ToiletWarPanel* panel, Fn onClick) {
    engine::Button* b = ActionButton(name, parent, label, {0, 0}, size, panel, std::move(onClick));
    Place(b, anchor, offset, size);
    return b;
}

// The label is a child of the plate, so one SetActive on the returned object switches both. It
// starts hidden and waits for ShowReady or ShowGo.
engine::GameObject* Banner(const char* name, engine::Transform* parent, const char* text,
                           engine::Color color) {
    engine::Image* plate = Card(name, parent, {700, 260}, color);
    Label("label", plate->transform(), text, 150, {0, 0}, {700, 260});
    plate->gameObject()->SetActive(false);
    return plate->gameObject();
}

// A booster button with its radial countdown, listed for the global booster reset.
BtnBooster* Booster(const char* name, const char* label, BoosterType type, engine::Transform* parent,
                    Vector2 offset, shell::UIManager& ui) {
    engine::Button* b = engine::UIFactory::CreateButton(name, parent, label);
    Place(b, kBottomRight, offset, kBoosterButton);
    engine::GameObject* go = b->gameObject();
    // Kept inactive while the ring, timer and booster are added and wired; it is switched on again
    // only once the booster has its type and its timer.
    go->SetActive(false);
    engine::Image* ring = Decor("TimeCD", go->transform(), "Knob", engine::Color(0, 0, 0, 0.45f));
    Stretch(ring);
    // The filled type with a radial method lets the ring show just a part of its circle, which is
    // how the countdown can be drawn.
    ring->SetType(engine::Image::Type::Filled);
    ring->SetFillMethod(engine::Image::FillMethod::Radial360);
    auto* timer = ring->gameObject()->AddComponent<shell::TimeCD>();
    timer->img = ring;
    // The ring is hidden by its own flag, so activating the button below does not bring it up.
    ring->gameObject()->SetActive(false);
    auto* booster = go->AddComponent<BtnBooster>();
    booster->BoosterType = type;
    booster->timeCountDown = timer;
    go->SetActive(true);
    ui.listBtnBooster.emplace_back(booster);
    return booster;
}

// Builds the panel from top to bottom and stores it in the UI manager as the last step, so
// ToiletWarPanel::Current finds it only when its widgets are wired.
void BuildToiletWarPanel(shell::UIManager& ui, engine::Transform* canvas) {
    engine::GameObject* go = shell::HubUi::MakePanel(
        "ToiletWarPanel", canvas, shell::HubUi::PanelStyle{shell::UiOrder::kModeHud, true});
    engine::Transform* root = go->transform();
    auto* panel = go->AddComponent<ToiletWarPanel>();

    panel->txtLevel = TopLabel("txtLevel", root, kTop, {0, -230}, 56);
    engine::GameObject* board = engine::UIFactory::CreateObject("scoreboardControl", root);
    Place(board->GetComponent<engine::RectTransform>(), kTop, {0, -320}, {900, 100});
    auto* scoreboard = board->AddComponent<TWScoreboardControl>();
    scoreboard->txtHumanLive = Label("txtHumanLive", board->transform(), "", 52, {-190, 0}, {160, 90});
    scoreboard->txtHumanLive->SetColor(engine::Color::FromHex(0x64B5F6FF));
    // Stands until the first UpdateTime call; it is what FormatTime gives for 120 seconds.
    scoreboard->txtTime = Label("txtTime", board->transform(), "02:00", 60, {0, 0}, {260, 90});
    scoreboard->txtZombieLive = Label("txtZombieLive", board->transform(), "", 52, {190, 0}, {160, 90});
    scoreboard->txtZombieLive->SetColor(engine::Color::FromHex(0xEF5350FF));
    panel->scoreboardControl = scoreboard;

    panel->Ready = Banner("Ready", root, "READY", engine::Color::FromHex(0x3949ABCC));
    panel->Go = Banner("Go", root, "GO!", engine::Color::FromHex(0x43A047CC));

    // This button and the shop button below it are 180 apart for a size of 150, which leaves a gap
    // of 30.
    CornerButton("OpenSetting", "II", root, kTopRight, {-110, -110}, {150, 150}, panel,
                 [panel] { panel->OpenSetting(); });
    CornerButton("OpenShop", "Shop", root, kTopRight, {-110, -290}, {150, 150}, panel,
                 [panel] { panel->OpenShop(); });
    CornerButton("ShowLeaderBoard", "Top", root, kTopLeft, {110, -260}, {150, 150}, panel,
                 [panel] { panel->ShowLeaderBoard(); });
    // The lambdas capture the raw panel pointer, so a button must not be clicked after its panel
    // is gone; being children of the panel's root, they go with it.
    CornerButton("Attack", "Hit", root, kBottomRight, {-140, 180}, kRoundButton, panel,
                 [panel] { panel->Attack(); });
    CornerButton("Jump", "Jump", root, kBottomRight, {-340, 130}, kRoundButton, panel,
                 [panel] { panel->Jump(); });

    // The three boosters climb in steps of 170, from 420 to 590 to 760, leaving 20 between buttons
    // 150 tall.
    panel->BtnBoosterShield =
        Booster("BtnBoosterShield", "Shield", BoosterType::shield, root, {-110, 420}, ui);
    panel->BtnBoosterScaleUp =
        Booster("BtnBoosterScaleUp", "Grow", BoosterType::WildGrowth, root, {-110, 590}, ui);
    panel->BtnBoosterSpeedUp =
        Booster("BtnBoosterSpeedUp", "Speed", BoosterType::speedUp, root, {-110, 760}, ui);
    ui.ToiletWarPanel = panel;
}

// The initialiser runs Register at start-up. The builder is local to this file, so this entry is
// how the hub reaches it.
const bool registered = shell::HubUi::Register("ToiletWarPanel", BuildToiletWarPanel);

} // namespace
} // namespace Toilet_war
