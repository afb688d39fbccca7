// The mode's five panels on the persistent interface: the role roulette, the two move HUDs and the two
// result popups.
#include "modes/HideAndSeek/content/HideAndSeekLayout.h"
#include "modes/HideAndSeek/ui/HASPanels.h"

#include "shell/content/UiBuild.h"
#include "shell/manager/HubUi.h"
#include "shell/manager/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace HideAndSeek {
namespace {

using namespace shell::uibuild;
using engine::Color;
using engine::Vector2;

// Anchors are fractions of the parent, with x running from left to right and y from bottom to top,
// so {1, 0} is the lower right corner.
constexpr Vector2 kTop{0.5f, 1}, kTopLeft{0, 1}, kTopRight{1, 1}, kBottomRight{1, 0};
constexpr Vector2 kRoundButton{220, 220}, kSmallButton{150, 150};
const Color kPlate = Color::FromHex(0x1A2444CC);

// Builds a caption above a number on one plate and returns only the number, the part that changes
// during a round.
engine::Text* Counter(const char* name, engine::Transform* parent, const char* caption, Vector2 at) {
    engine::Image* plate =
        engine::UIFactory::CreateImage(std::string(name) + "Plate", parent, "UISprite", kPlate);
    // The plate is for show; as a raycast target it would swallow touches meant for what lies
    // beneath it.
    plate->raycastTarget = false;
    Place(plate, kTopLeft, at, {260, 110});
    Label("caption", plate->transform(), caption, 34, {0, 28}, {250, 50});
    return Label(name, plate->transform(), "0", 48, {0, -22}, {250, 60});
}

// The offset counts from the anchor, so buttons on the right edge need a negative x: {-110, -250}
// from the top right is 110 inwards and 250 down. The caller attaches the listener.
engine::Button* Corner(const char* name, engine::Transform* parent, const char* label, Vector2 anchor,
                       Vector2 at, Vector2 size) {
    engine::Button* b = engine::UIFactory::CreateButton(name, parent, label);
    Place(b, anchor, at, size);
    return b;
}

// A cool-down overlay over `button` that takes its taps while it counts.
engine::GameObject* Overlay(const char* name, engine::Button* button) {
    // Made a child of the button, so it covers exactly that button and moves with it.
    engine::Image* img =
        engine::UIFactory::CreateImage(name, button->transform(), "UISprite", Color{0, 0, 0, 0.55f});
    Stretch(img);
    // The fill type has to be Filled for a radial sweep to show; a plain image ignores the fill
    // method.
    img->SetType(engine::Image::Type::Filled);
    img->SetFillMethod(engine::Image::FillMethod::Radial360);
    // The countdown gets the image it works on and its length here, so switching the object on
    // needs no further setup.
    auto* cd = img->gameObject()->AddComponent<TimeCountDown>();
    cd->timeCountdown = layout::kCooldownSeconds;
    cd->img = img;
    // Starts hidden, or the button would look as if it were cooling down from the first frame. The
    // object is returned so that the HUD can switch it on after a use.
    img->gameObject()->SetActive(false);
    return img->gameObject();
}

// What both move HUDs have: texts, counts, catch board, pause, shop and leaderboard, tutorial hand.
void Common(HASMoveUi& hud, engine::Transform* t) {
    // The state text starts empty and is filled while the round runs.
    engine::Image* state = engine::UIFactory::CreateImage("State", t, "UISprite", kPlate);
    state->raycastTarget = false;
    Place(state, kTop, {0, -200}, {420, 120});
    hud.txtStateGame = Label("txtStateGame", state->transform(), "", 72, {0, 0}, {400, 110});
    // The two plates are 110 high and 130 apart, which leaves a gap of 20. Keep that in mind when
    // resizing them.
    hud.txtNumberHidder = Counter("txtNumberHidder", t, "Hiders", {150, -300});
    hud.txtNumberSeeker = Counter("txtNumberSeeker", t, "Seekers", {150, -430});

    // Reads as one line, the seeker's name, "caught", then the hider's name. The HUD fills in the
    // two names and shows the board for a catch.
    engine::Image* board =
        engine::UIFactory::CreateImage("boardName", t, "UISprite", Color::FromHex(0xC62828E6));
    board->raycastTarget = false;
    Place(board, kTop, {0, -360}, {760, 110});
    hud.txtNameSeeker = Label("txtNameSeeker", board->transform(), "", 40, {-200, 0}, {330, 90});
    Label("caught", board->transform(), "caught", 36, {0, 0}, {120, 90});
    hud.txtNameHidder = Label("txtNameHidder", board->transform(), "", 40, {200, 0}, {330, 90});
    board->gameObject()->SetActive(false);
    hud.boardName = board->gameObject();

    // The lambda holds a reference to the HUD. That stays valid because the button hangs below the
    // panel that carries the HUD component.
    Corner("OnHome", t, "II", kTopRight, {-110, -250}, kSmallButton)->onClick.AddListener(&hud, [&hud] {
        hud.OnHome();
    });
    Corner("OpenShop", t, "Shop", kTopRight, {-110, -420}, kSmallButton)->onClick.AddListener(&hud, [&hud] {
        hud.OpenShop();
    });
    Corner("ShowLeaderBoard", t, "Top", kTopRight, {-110, -590}, kSmallButton)
        ->onClick.AddListener(&hud, [&hud] { hud.ShowLeaderBoard(); });

    // The hint lies across the middle of the screen, so it must not take touches: the player has
    // to be able to use the stick it talks about.
    engine::Image* hand = engine::UIFactory::CreateImage("tutorial", t, "UISprite", Color{1, 1, 1, 0.8f});
    hand->raycastTarget = false;
    Place(hand, {0.5f, 0.45f}, {0, 0}, {700, 110});
    Label("hint", hand->transform(), "Move with the stick", 40, {0, 0}, {680, 100})->SetColor(Color::black());
    hud.tutorial = hand->gameObject()->AddComponent<AnimTutorial>();
    hand->gameObject()->SetActive(false);
}

// The sorting order decides which panel covers which, so callers choose it by kind: HUD, full
// screen or end popup.
engine::GameObject* Panel(const char* name, engine::Transform* canvas, int order) {
    shell::HubUi::PanelStyle style;
    style.sortingOrder = order;
    engine::GameObject* go = shell::HubUi::MakePanel(name, canvas, style);
    return go;
}

// Builds the shared part first, then the hider's own buttons, and stores the HUD in the UIManager
// last, so that it is handed over with its fields set.
void BuildHidderMoveUi(shell::UIManager& ui, engine::Transform* canvas) {
    engine::GameObject* go = Panel("hidderMoveUi", canvas, shell::UiOrder::kModeHud);
    auto* hud = go->AddComponent<HidderMoveUi>();
    Common(*hud, go->transform());
    engine::Button* morph =
        Corner("btnMorph", go->transform(), "Morph", kBottomRight, {-170, 420}, kRoundButton);
    // The pointer is captured by value, since the local variable is gone when the button is
    // tapped.
    morph->onClick.AddListener(hud, [hud] { hud->ActiveItem(); });
    hud->btnMorph = morph->gameObject();
    // The cover lies on the morph button alone, so Jump stays usable during the cool-down.
    hud->btnChangeModelOff = Overlay("btnChangeModelOff", morph);
    Corner("JumpHidder", go->transform(), "Jump", kBottomRight, {-170, 170}, kRoundButton)
        ->onClick.AddListener(hud, [hud] { hud->JumpHidder(); });
    ui.hidderMoveUi = hud;
}

// Follows the same steps as the hider's HUD. Attack takes the place of Morph, so the main action
// is in the same spot for both roles, 250 above Jump.
void BuildSeekerMoveUi(shell::UIManager& ui, engine::Transform* canvas) {
    engine::GameObject* go = Panel("seekerMoveUi", canvas, shell::UiOrder::kModeHud);
    auto* hud = go->AddComponent<SeekerMoveUi>();
    Common(*hud, go->transform());
    engine::Button* attack =
        Corner("Attack", go->transform(), "Hammer", kBottomRight, {-170, 420}, kRoundButton);
    attack->onClick.AddListener(hud, [hud] { hud->Attack(); });
    // The HUD keeps only the overlay; the Attack button itself needs no field because its listener
    // already leads to the HUD.
    hud->btnAttackFill = Overlay("btnAttackFill", attack);
    Corner("JumpSeeker", go->transform(), "Jump", kBottomRight, {-170, 170}, kRoundButton)
        ->onClick.AddListener(hud, [hud] { hud->JumpSeeker(); });
    ui.seekerMoveUi = hud;
}

void BuildRandomTypeUi(shell::UIManager& ui, engine::Transform* canvas) {
    engine::GameObject* go = Panel("hasRandomTypeUi", canvas, shell::UiOrder::kScreen);
    auto* p = go->AddComponent<HASRandomTypeUi>();
    engine::Transform* card = Card("card", go->transform(), {860, 900})->transform();
    Label("title", card, "Your role", 72, {0, 340}, {800, 120});
    // Both role pictures share one position, and only one may be on at a time. The hider's starts
    // visible, matching the "Hider" text below, and the seeker's starts hidden.
    engine::Image* hider = Decor("imgHider", card, "UISprite", Color::FromHex(0x06F84DFF));
    Place(hider, {0.5f, 0.5f}, {0, 60}, {380, 380});
    Label("glyph", hider->transform(), "H", 200, {0, 0}, {360, 360})->SetColor(Color::black());
    engine::Image* seeker = Decor("imgSeeker", card, "UISprite", Color::FromHex(0xF72A0DFF));
    Place(seeker, {0.5f, 0.5f}, {0, 60}, {380, 380});
    Label("glyph", seeker->transform(), "S", 200, {0, 0}, {360, 360});
    seeker->gameObject()->SetActive(false);
    p->imgHider = hider->gameObject();
    p->imgSeeker = seeker->gameObject();
    p->txtType = Label("txtType", card, "Hider", 80, {0, -200}, {700, 110});
    // Built hidden, so the offer to switch sides appears only when the panel decides to show it.
    p->btnChangeSide = ActionButton("btnChangeSide", card, "Switch side (ad)", {0, -340}, {560, 130}, p,
                                    [p] { p->ChangeSide(); });
    p->btnChangeSide->gameObject()->SetActive(false);
    ui.hasRandomTypeUi = p;
}

// Both results differ only in component type and title, so one template builds them. It returns
// the popup and leaves storing it to the caller, because each type has its own UIManager field.
template <class Popup> Popup* BuildPopup(const char* name, const char* title, engine::Transform* canvas) {
    engine::GameObject* go = Panel(name, canvas, shell::UiOrder::kEndPanel);
    auto* p = go->AddComponent<Popup>();
    engine::Transform* card = Card("card", go->transform(), {860, 420})->transform();
    Label("title", card, title, 84, {0, 0}, {820, 200});
    return p;
}

// Registers a builder per panel under the same name the panel object gets; the panels themselves
// are made when HubUi calls the builder with its canvas.
bool RegisterPanels() {
    shell::HubUi::Register("hidderMoveUi", BuildHidderMoveUi);
    shell::HubUi::Register("seekerMoveUi", BuildSeekerMoveUi);
    shell::HubUi::Register("hasRandomTypeUi", BuildRandomTypeUi);
    // The lambda fits BuildPopup, which takes a title and returns the popup, to the builder form
    // that HubUi calls.
    shell::HubUi::Register("hidderWinUi", [](shell::UIManager& ui, engine::Transform* canvas) {
        ui.hidderWinUi = BuildPopup<HidderWinUi>("hidderWinUi", "Hiders win!", canvas);
    });
    return shell::HubUi::Register("seekerWinUi", [](shell::UIManager& ui, engine::Transform* canvas) {
        ui.seekerWinUi = BuildPopup<SeekerWinUi>("seekerWinUi", "Seekers win!", canvas);
    });
}

// Kept only for its initialiser, which registers the panels during static initialisation, before
// the interface is built.
static const bool registered = RegisterPanels();

} // namespace
} // namespace HideAndSeek
