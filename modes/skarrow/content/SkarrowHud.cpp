// The course's HUD in the persistent interface: UI/Canvas/SkarrowPanel, hidden until the course starts.
#include "modes/skarrow/ui/SkarrowPanel.h"

#include "shell/content/UiBuild.h"
#include "shell/manager/HubUi.h"
#include "shell/manager/UIManager.h"
#include "shell/player/BoosterType.h"
#include "shell/player/BtnBooster.h"
#include "shell/ui/BtnJetpackUp.h"
#include "shell/ui/TimeCD.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace skarrow {
namespace {

using engine::Vector2;
using shell::uibuild::ActionButton;
using shell::uibuild::Decor;
using shell::uibuild::Place;

// Reference pixels of the 1080 x 1920 screen. Everything stays right of the stick's lower-left quarter
// (540 x 900), above the banner and below the counters.
constexpr Vector2 kTop{0.5f, 1}, kRight{1, 0}, kTopRight{1, 1};
// The progress text below uses the same width of 600.
constexpr Vector2 kBar{600, 44};
// Measured down from the top edge; the text and the skip button hang from it, at -250 and -350.
constexpr float kBarY = -190;
constexpr Vector2 kRound{190, 190};
constexpr Vector2 kSmall{150, 150};
constexpr Vector2 kSkip{360, 120};

// Creates and places in one step, and returns the button so that the caller can add a listener or
// a component.
engine::Button* RoundButton(const char* name, engine::Transform* parent, const char* label, Vector2 anchor,
                            Vector2 offset, Vector2 size) {
    engine::Button* b = engine::UIFactory::CreateButton(name, parent, label);
    Place(b, anchor, offset, size);
    return b;
}

void ProgressBar(SkarrowPanel* p, engine::Transform* panel) {
    engine::Image* back = Decor("ProgressBar", panel, "UISprite", engine::Color::FromHex(0x1A2444CC));
    Place(back, kTop, {0, kBarY}, kBar);
    engine::Image* fill =
        Decor("FillProgress", back->transform(), "White", engine::Color::FromHex(0x66BB6AFF));
    // Stretched over the backing, so the fill amount is a share of its 600 pixels: 0.25 covers
    // 150.
    shell::uibuild::Stretch(fill);
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    p->FillProgress = fill;
    // Starting text only; the position given here is replaced by the Place call that follows.
    engine::Text* text = shell::uibuild::Label("txtProgress", panel, " 0/0(0%)", 44, {0, 0}, {600, 70});
    Place(text, kTop, {0, kBarY - 60}, {600, 70});
    p->txtProgress = text;
}

void BuildSkarrowPanel(shell::UIManager& ui, engine::Transform* canvas) {
    engine::GameObject* go = shell::HubUi::MakePanel(
        "SkarrowPanel", canvas, shell::HubUi::PanelStyle{shell::UiOrder::kModeHud, true, false, 0.2f});
    // Made before the buttons because their listeners capture it as a bare pointer. The buttons
    // sit under the same object as the component.
    auto* p = go->AddComponent<SkarrowPanel>();
    engine::Transform* t = go->transform();
    ProgressBar(p, t);

    Place(ActionButton("NextCheckpoint", t, "Skip", {0, 0}, kSkip, p, [p] { p->NextCheckpoint(); }), kTop,
          {0, kBarY - 160}, kSkip);
    // The three corner buttons are 150 high and 170 apart, which leaves 20 pixels between
    // neighbours.
    RoundButton("OpenSetting", t, "Set", kTopRight, {-100, -210}, kSmall)->onClick.AddListener(p, [p] {
        p->OpenSetting();
    });
    RoundButton("OpenShop", t, "Shop", kTopRight, {-100, -380}, kSmall)->onClick.AddListener(p, [p] {
        p->OpenShop();
    });
    RoundButton("ShowLeaderBoard", t, "Top", kTopRight, {-100, -550}, kSmall)->onClick.AddListener(p, [p] {
        p->ShowLeaderBoard();
    });

    // kRight is the bottom right corner, so from here on y counts upward.
    RoundButton("Jump", t, "Jump", kRight, {-150, 320}, kRound)->onClick.AddListener(p, [p] { p->Jump(); });
    // Up and Down get components of their own instead of a listener. Both start inactive, and the
    // panel keeps the components as its way to reach them.
    engine::Button* up = RoundButton("btnJetpackUp", t, "Up", kRight, {-150, 760}, kSmall);
    p->btnJetpackUp = up->gameObject()->AddComponent<shell::BtnJetpackUp>();
    up->gameObject()->SetActive(false);
    engine::Button* down = RoundButton("btnJetpackDown", t, "Down", kRight, {-150, 580}, kSmall);
    p->btnJetpackDown = down->gameObject()->AddComponent<shell::BtnJetpackDown>();
    down->gameObject()->SetActive(false);

    // Sits 230 left of Jump; at 190 wide each, 40 pixels stay free between the two.
    engine::Button* jet = RoundButton("btnBoosterJetPack", t, "Jetpack", kRight, {-380, 320}, kRound);
    auto* ring = Decor("TimeCD", jet->transform(), "Knob", engine::Color(1, 1, 1, 0.5f));
    shell::uibuild::Stretch(ring);
    // The radial fill lets the ring show a countdown as a sweep around the button it covers.
    ring->SetType(engine::Image::Type::Filled);
    ring->SetFillMethod(engine::Image::FillMethod::Radial360);
    auto* cd = ring->gameObject()->AddComponent<shell::TimeCD>();
    cd->img = ring;
    cd->countdownTime = 15;
    // Starts hidden; the booster still reaches it through timeCountDown.
    ring->gameObject()->SetActive(false);
    auto* booster = jet->gameObject()->AddComponent<shell::Fennick_reskin::BtnBooster>();
    booster->BoosterType = shell::Fennick_reskin::BoosterType::jetpack;
    booster->timeCountDown = cd;
    p->btnBoosterJetPack = booster;
    // Entered in the manager's list as well as the panel's field, so the manager can reach this
    // booster without going through the panel.
    ui.listBtnBooster.emplace_back(booster);

    // Published last, when the panel's fields are filled.
    ui.SkarrowPanel = p;
}

// The flag exists to make the call during static initialisation; its value is not read.
const bool registered = shell::HubUi::Register("SkarrowPanel", BuildSkarrowPanel);

} // namespace
} // namespace skarrow
