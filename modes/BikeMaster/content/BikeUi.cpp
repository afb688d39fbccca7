// The bike HUD in the persistent interface.
#include "modes/BikeMaster/ui/BikeMasterPanel.h"

#include "shell/content/UiBuild.h"
#include "shell/manager/HubUi.h"
#include "shell/manager/UIManager.h"
#include "shell/player/BoosterType.h"
#include "shell/player/BtnBooster.h"
#include "shell/ui/TimeCD.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace BikeMaster {
namespace {

using namespace shell::uibuild;
using engine::Vector2;

constexpr Vector2 kBar{700, 40};
// Kept positive here and negated where it is used, since offsets from a top anchor run downwards.
constexpr float kBarFromTop = 310; // below the row of round buttons
constexpr Vector2 kButton{160, 160};
constexpr Vector2 kJump{240, 240};
constexpr float kMargin = 40;
constexpr float kAboveBanner = 170; // the banner ad takes the bottom 150
constexpr float kBoosterSeconds = 15;

// A booster button with its countdown ring, listed for the global booster reset.
void Booster(shell::UIManager& ui, const char* name, const char* label, Vector2 offset,
             shell::Fennick_reskin::BoosterType type, engine::Transform* parent) {
    engine::Button* b = engine::UIFactory::CreateButton(name, parent, label);
    // The anchor is the lower right corner, so x offsets are negative and y offsets positive.
    Place(b, {1, 0}, offset, kButton);
    engine::Image* ring = Decor("TimeCD", b->transform(), "Knob", engine::Color(1, 1, 1, 0.5f));
    Stretch(ring);
    ring->SetType(engine::Image::Type::Filled);
    ring->SetFillMethod(engine::Image::FillMethod::Radial360);
    auto* cd = ring->gameObject()->AddComponent<shell::TimeCD>();
    cd->img = ring;
    cd->countdownTime = kBoosterSeconds;
    // The ring is hidden only once its image and countdown are wired, so whatever starts the
    // booster just has to show it and run the countdown.
    ring->gameObject()->SetActive(false);
    auto* booster = b->gameObject()->AddComponent<shell::Fennick_reskin::BtnBooster>();
    booster->BoosterType = type;
    booster->timeCountDown = cd;
    ui.listBtnBooster.emplace_back(booster);
}

// Builds the panel's widgets, stores those that change later in the panel's fields, and puts the
// panel into the UIManager last. That slot is where BikeMasterPanel::Current() looks, so a panel
// left out of it could not be found.
void BuildBikeMasterPanel(shell::UIManager& ui, engine::Transform* canvas) {
    engine::GameObject* go = shell::HubUi::MakePanel(
        "bikeMasterPanel", canvas, shell::HubUi::PanelStyle{shell::UiOrder::kModeHud, true});
    auto* hud = go->AddComponent<BikeMasterPanel>();
    engine::Transform* t = go->transform();
    engine::Image* back = Decor("ProgressBack", t, "UISprite", engine::Color::FromHex(0x1A2444CC));
    Place(back, {0.5f, 1}, {0, -kBarFromTop}, kBar);
    engine::Image* fill =
        Decor("FillProgress", back->transform(), "UISprite", engine::Color::FromHex(0x43A047FF));
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    // The bar starts empty to agree with the 0% in the starting text.
    fill->SetFillAmount(0);
    Stretch(fill);
    hud->FillProgress = fill;
    // The literal copies what ProgressText(0, 50) returns. The 50 is the number of segments, one
    // less than the 51 checkpoints, and must be edited by hand if the course changes length.
    hud->txtProgress = Label("txtProgress", t, " 0/50(0%)", 40, {0, 0}, {700, 60});
    Place(hud->txtProgress.get(), {0.5f, 1}, {0, -kBarFromTop - 60}, {700, 60});

    hud->JumpBtn = PinnedButton("JumpBtn", t, "Jump", {1, 0}, {-kMargin, kAboveBanner}, kJump, hud, [hud] {
                       hud->Jump();
                   })->gameObject();
    // Beside the jump, right of the stick's lower-left area.
    Booster(ui, "doubleUp", "Hop x2", {-kMargin - 270, kAboveBanner},
            shell::Fennick_reskin::BoosterType::doubleUp, t);
    // 200 higher than the first booster: the 160 of a button plus a gap of 40.
    Booster(ui, "Umbrella", "Glide", {-kMargin - 270, kAboveBanner + 200},
            shell::Fennick_reskin::BoosterType::Umbrella, t);
    // Clears the jump button below it: 240 for its height plus 40.
    PinnedButton("NextCheckpoint", t, "Skip", {1, 0}, {-kMargin, kAboveBanner + 280}, kButton, hud,
                 [hud] { hud->NextCheckpoint(); });
    PinnedButton("OpenSetting", t, "Menu", {1, 1}, {-kMargin, -170}, kButton, hud,
                 [hud] { hud->OpenSetting(); });
    // The top row steps left by 190, a button's 160 plus 30, and the next button doubles that to
    // 380.
    PinnedButton("OpenShop", t, "Shop", {1, 1}, {-kMargin - 190, -170}, kButton, hud,
                 [hud] { hud->OpenShop(); });
    PinnedButton("ShowLeaderBoard", t, "Ranks", {1, 1}, {-kMargin - 380, -170}, kButton, hud,
                 [hud] { hud->ShowLeaderBoard(); });
    hud->BindAnimationEvents();
    ui.bikeMasterPanel = hud;
}

// Registration happens while statics are initialised, and the name given here is the same as that
// of the panel object the builder makes.
[[maybe_unused]] const bool registered = shell::HubUi::Register("bikeMasterPanel", BuildBikeMasterPanel);

} // namespace
} // namespace BikeMaster
