// The course's persistent interface under UI/Canvas, each panel hidden until the course shows it: the HUD
// (buttonController) with its booster buttons, the checkpoint and win popups, the play clock, the pause and
// no-connection popups, the notice line, the boss bars and the movement hint; and the course's registry.
#include "modes/prison/PrisonManagers.h"
#include "modes/prison/course/TimeMap.h"
#include "modes/prison/data/PopupData.h"
#include "modes/prison/ui/ButtonController.h"
#include "modes/prison/ui/CheckPointUi.h"
#include "modes/prison/ui/HudButtons.h"
#include "modes/prison/ui/HudWidgets.h"
#include "modes/prison/ui/PausePopups.h"
#include "modes/prison/ui/WinUi.h"

#include "shell/content/UiBuild.h"
#include "shell/manager/HubUi.h"
#include "shell/manager/UIManager.h"
#include "shell/player/BtnBooster.h"
#include "shell/ui/TimeCD.h"

#include "engine/core/GameObject.h"

namespace prison {
namespace {

using namespace shell::uibuild;
using engine::Vector2;
using Style = shell::HubUi::PanelStyle;
namespace Order = shell::UiOrder;

// These sizes go with the offsets used below. The right-hand column steps down 140 at a time with
// buttons 120 high, which leaves 20 between neighbours, so a taller kSmallButton needs new offsets
// too.
constexpr Vector2 kRoundButton{200, 200};
constexpr Vector2 kSmallButton{170, 120};
constexpr Vector2 kBoosterButton{170, 150};
constexpr Vector2 kIcon{110, 110};
constexpr Vector2 kPopupCard{900, 900};
constexpr Vector2 kPopupButton{520, 150};
// Every booster button gets this same length, copied into its countdown when the button is built.
constexpr float kBoosterSeconds = 15;
const engine::Color kIconColor = engine::Color::FromHex(0xFFD54FFF);

// Pins a small picture to the upper left corner and returns its object rather than the image,
// because the HUD fields hold objects to switch on and off. It starts hidden.
engine::GameObject* Icon(const char* name, engine::Transform* hud, Vector2 offset) {
    engine::Image* image = Decor(name, hud, "Knob", kIconColor);
    Place(image, {0, 1}, offset, kIcon);
    image->gameObject()->SetActive(false);
    return image->gameObject();
}

// A booster button with its radial countdown, which shows only while the booster runs.
shell::Fennick_reskin::BtnBooster* BoosterButton(const char* name, engine::Transform* hud, const char* label,
                                                 shell::Fennick_reskin::BoosterType type, Vector2 offset) {
    // The button, the countdown and the booster component are built from the outside in, because
    // each later part takes a reference to an earlier one.
    engine::Button* b = engine::UIFactory::CreateButton(name, hud, label);
    Place(b, {1, 1}, offset, kBoosterButton);
    engine::GameObject* ring = engine::UIFactory::CreateObject("timeCountDown", b->transform());
    Stretch(ring->transform());
    auto* cd = ring->AddComponent<shell::TimeCD>();
    engine::Image* fill = Decor("img", ring->transform(), "Knob", engine::Color(0, 0, 0, 0.5f));
    // Only a filled image can be drawn in part, which is what lets the countdown sweep it.
    fill->SetType(engine::Image::Type::Filled);
    Stretch(fill);
    cd->img = fill;
    // The reward icon hangs on the button and not on the ring, so hiding the ring leaves it
    // showing. The countdown still gets a reference to it.
    engine::Image* reward = Decor("rewardIcon", b->transform(), "Knob", engine::Color::FromHex(0x66BB6AFF));
    Place(reward, {1, 1}, {0, 0}, {60, 60});
    cd->rewardIcon = reward->gameObject();
    cd->countdownTime = kBoosterSeconds;
    // TimeCD sits on the ring itself, so it goes inactive together with the picture and has to be
    // switched on by someone outside it.
    ring->SetActive(false);
    // The booster component lives on the button, which stays active, and reaches the hidden ring
    // through timeCountDown.
    auto* booster = b->gameObject()->AddComponent<shell::Fennick_reskin::BtnBooster>();
    booster->BoosterType = type;
    booster->timeCountDown = cd;
    return booster;
}

// Builds the HUD panel and returns its controller. The booster list in ui is filled here, but
// storing the controller in ui.buttonController and attaching the boss bars is left to
// BuildPrisonUi.
Fennick_reskin::ButtonController* BuildHud(shell::UIManager& ui, engine::Transform* canvas) {
    engine::GameObject* go =
        shell::HubUi::MakePanel("buttonController", canvas, Style{Order::kModeHud, true});
    engine::Transform* t = go->transform();
    auto* hud = go->AddComponent<Fennick_reskin::ButtonController>();

    // An input-catching layer below the buttons, off until a room asks for it.
    engine::Image* raycast =
        engine::UIFactory::CreateImage("mainRaycast", t, "UISprite", engine::Color(0, 0, 0, 0));
    // It covers the whole panel and cannot be seen, since its alpha is zero. It is created ahead
    // of the buttons to stay beneath them.
    Stretch(raycast);
    raycast->gameObject()->SetActive(false);
    hud->mainRaycast = raycast->gameObject();

    hud->btJump = PinnedButton("btJump", t, "Jump", {1, 0}, {-160, 200}, kRoundButton, hud, [hud] {
                      hud->Jump();
                  })->gameObject();
    // The handler passed here is empty because the real one belongs to BtnShoot, which can be
    // added only once the button exists. The listener follows two lines down.
    engine::Button* shoot =
        PinnedButton("btnShootFruit", t, "", {1, 0}, {-160, 430}, kRoundButton, hud, [] {});
    auto* shootFruit = shoot->gameObject()->AddComponent<Fennick_reskin::BtnShoot>();
    shoot->onClick.AddListener(shootFruit, [shootFruit] { shootFruit->ShootFruit(); });
    // The bullet count takes the place of a caption, so the button itself is created with an empty
    // one.
    shootFruit->txBulletCount = Label("txBulletCount", shoot->transform(), "0", 64, {0, 0}, kRoundButton);
    // Shown throughout: without food a throw says "Collect Food".
    hud->btnShootFruit = shootFruit;
    engine::Button* rocket =
        PinnedButton("btnShootRoket", t, "Rocket", {1, 0}, {-390, 430}, kRoundButton, hud, [] {});
    auto* cooldown = rocket->gameObject()->AddComponent<Fennick_reskin::BtnCountDown>();
    engine::Image* circle =
        Decor("circle_coolDown", rocket->transform(), "Knob", engine::Color(0, 0, 0, 0.4f));
    circle->SetType(engine::Image::Type::Filled);
    // A fill of zero draws nothing of the dark cover, so the button starts out looking ready.
    circle->SetFillAmount(0);
    Stretch(circle);
    cooldown->circle_coolDown = circle;
    hud->btnShootRoket = cooldown;
    rocket->gameObject()->SetActive(false);
    hud->btnBazoka =
        PinnedButton("btnBazoka", t, "Fire", {1, 0}, {-390, 200}, kRoundButton, hud, [] {})->gameObject();

    // This button gets no click handler here, unlike the pinned ones. The btnJetPack component is
    // put on its object instead, and the button stays hidden until it is switched on.
    engine::Button* jet = engine::UIFactory::CreateButton("btnJetPack", t, "Fly");
    Place(jet, {1, 0}, {-160, 660}, kRoundButton);
    jet->gameObject()->AddComponent<Fennick_reskin::btnJetPack>();
    jet->gameObject()->SetActive(false);
    hud->btnJetPack = jet->gameObject();

    // The boosters carry on the right-hand column below Rank, which sits at -620. They are 150
    // high and 170 apart, so 20 is left between them.
    shell::Fennick_reskin::BtnBooster* jetpack = BoosterButton(
        "btnBossterJetPack", t, "Jetpack", shell::Fennick_reskin::BoosterType::jetpack, {-120, -790});
    shell::Fennick_reskin::BtnBooster* shield =
        BoosterButton("btnShield", t, "Shield", shell::Fennick_reskin::BoosterType::shield, {-120, -960});
    // The same two components go into the HUD's list and the shell's list. A further booster has
    // to be added to both, or one side will not know of it.
    hud->btnBoosters = {jetpack, shield};
    hud->btnBossterJetPack = jetpack->gameObject();
    ui.listBtnBooster.emplace_back(jetpack);
    ui.listBtnBooster.emplace_back(shield);

    hud->BtnPickLadder =
        PinnedButton("BtnPickLadder", t, "Pick up", {1, 0}, {-390, 660}, kRoundButton, hud, [hud] {
            hud->OnPickLadderButtonPressed();
        })->gameObject();
    // This button has the same place and size as BtnPickLadder, so showing both would stack them.
    // Move the two together.
    hud->BtnDropLadder =
        PinnedButton("BtnDropLadder", t, "Put down", {1, 0}, {-390, 660}, kRoundButton, hud, [hud] {
            hud->OnDropLadder();
        })->gameObject();
    hud->BtnOpenBoxLaundryRoom =
        PinnedButton("BtnOpenBoxLaundryRoom", t, "Open", {1, 0}, {-390, 890}, kRoundButton, hud, [hud] {
            hud->OnOpenBoxLaundryRoom();
        })->gameObject();

    // The four icons stand in a row 130 apart and 110 wide, which leaves 20 between them. Each has
    // its own fixed slot, so a hidden icon leaves a hole and the others do not close up.
    hud->iconKey = Icon("iconKey", t, {80, -200});
    hud->iconWeapon = Icon("iconWeapon", t, {210, -200});
    hud->iconPickAxe = Icon("iconPickAxe", t, {340, -200});
    hud->iconKeyCard = Icon("iconKeyCard", t, {470, -200});
    engine::Image* aim = Decor("center", t, "Knob", engine::Color(1, 1, 1, 0.8f));
    Place(aim, {0.5f, 0.5f}, {0, 0}, {40, 40});
    aim->gameObject()->SetActive(false);
    hud->center = aim->gameObject();

    // The right-hand column under the rank counter.
    PinnedButton("Setting", t, "Pause", {1, 1}, {-120, -200}, kSmallButton, hud, [hud] { hud->Setting(); });
    PinnedButton("OnSetting", t, "Menu", {1, 1}, {-120, -340}, kSmallButton, hud,
                 [hud] { hud->OnSetting(); });
    PinnedButton("SkinShop", t, "Shop", {1, 1}, {-120, -480}, kSmallButton, hud, [hud] { hud->SkinShop(); });
    PinnedButton("ShowLeaderBoard", t, "Rank", {1, 1}, {-120, -620}, kSmallButton, hud,
                 [hud] { hud->ShowLeaderBoard(); });
    return hud;
}

// canvas/<name>: a hidden popup over the dimming background with its card and title; returns the card.
engine::Transform* Popup(const char* name, engine::Transform* canvas, const char* title,
                         engine::GameObject*& go) {
    // The panel goes out through go and the card through the return value. Callers put their
    // component on the panel and their widgets on the card, so that hiding the component's object
    // also hides the dimmed background.
    go = shell::HubUi::MakePanel(name, canvas, Style{Order::kEndPanel, true, true});
    engine::Image* card = Card("card", go->transform(), kPopupCard);
    Label("title", card->transform(), title, 80, {0, 330}, {820, 140});
    return card->transform();
}

Fennick_reskin::CheckPointUi* BuildCheckPointUi(engine::Transform* canvas) {
    engine::GameObject* go = nullptr;
    engine::Transform* card = Popup("checkPointUi", canvas, "Checkpoint!", go);
    auto* popup = go->AddComponent<Fennick_reskin::CheckPointUi>();
    // The text starts empty. Measured from the card's centre it spans -70 to 230, between the
    // button's top edge at -205 and the title's lower edge at 260, so a longer message has no
    // spare height to grow into.
    popup->txMessage = Label("txMessage", card, "", 56, {0, 80}, {820, 300});
    popup->btnActivateCheckPoint = engine::UIFactory::CreateButton("btnActivateCheckPoint", card, "Continue");
    Place(popup->btnActivateCheckPoint.get(), {0.5f, 0.5f}, {0, -280}, kPopupButton);
    // The sentences and the percent come from the popup data, loaded as the popup is built, and
    // are handed to the component as they are.
    const Fennick_reskin::PopupData data = Fennick_reskin::PopupData::Load();
    popup->sentences = data.sentences;
    popup->percent = data.percent;
    return popup;
}

Fennick_reskin::WinUi* BuildWinUi(engine::Transform* canvas) {
    engine::GameObject* go = nullptr;
    engine::Transform* card = Popup("winUi", canvas, "You escaped!", go);
    auto* popup = go->AddComponent<Fennick_reskin::WinUi>();
    // The 0:00 is only a first text. The popup gets its link to the play clock later, in
    // BuildPrisonUi, because the clock is built after it.
    popup->timeRecord = Label("timeRecord", card, "0:00", 96, {0, 60}, {700, 160});
    popup->PlayAgain = engine::UIFactory::CreateButton("PlayAgain", card, "Play again");
    Place(popup->PlayAgain.get(), {0.5f, 0.5f}, {0, -280}, kPopupButton);
    return popup;
}

Fennick_reskin::TimeMap* BuildTimeMap(engine::Transform* canvas) {
    engine::GameObject* go = shell::HubUi::MakePanel("timeMap", canvas, Style{Order::kModeHud, true});
    auto* clock = go->AddComponent<Fennick_reskin::TimeMap>();
    engine::Image* plate = Decor("bg", go->transform(), "UISprite", engine::Color::FromHex(0x1A2444CC));
    // The plate hangs from the middle of the top edge, and the time label fills it exactly, so
    // resize the two together.
    Place(plate, {0.5f, 1}, {0, -90}, {260, 100});
    clock->txtTotalTime = Label("txtTotalTime", plate->transform(), "0:00", 60, {0, 0}, {260, 100});
    return clock;
}

Fennick_reskin::SettingSoundUi* BuildSettingSoundUi(engine::Transform* canvas) {
    engine::GameObject* go = nullptr;
    engine::Transform* card = Popup("SettingSoundUi", canvas, "Paused", go);
    auto* popup = go->AddComponent<Fennick_reskin::SettingSoundUi>();
    // Resume is bound to the popup's own Close here, while the checkpoint, win and connection
    // popups only get their button stored in a field.
    ActionButton("Close", card, "Resume", {0, -200}, kPopupButton, popup, [popup] { popup->Close(); });
    return popup;
}

Fennick_reskin::WifiUi* BuildWifiUi(engine::Transform* canvas) {
    engine::GameObject* go = nullptr;
    engine::Transform* card = Popup("WifiUi", canvas, "No connection", go);
    auto* popup = go->AddComponent<Fennick_reskin::WifiUi>();
    popup->btn_Refresh = engine::UIFactory::CreateButton("btn_Refresh", card, "Refresh");
    Place(popup->btn_Refresh.get(), {0.5f, 0.5f}, {0, -200}, kPopupButton);
    return popup;
}

void BuildNotificationPanel(engine::Transform* canvas) {
    // Style gets false here where the other panels get true, and the text line is switched off by
    // itself below. The panel can so stay active while no notice is showing.
    engine::GameObject* go =
        shell::HubUi::MakePanel("NotificationPanel", canvas, Style{Order::kModeHud, false});
    auto* panel = go->AddComponent<Fennick_reskin::NotificationPanel>();
    panel->txmsg = Label("txmsg", go->transform(), "", 64, {0, 500}, {1000, 120});
    panel->txmsg->gameObject()->SetActive(false);
}

Fennick_reskin::UIHPBoss* BuildBossBars(engine::Transform* canvas) {
    engine::GameObject* go = shell::HubUi::MakePanel("UIHPBoss", canvas, Style{Order::kModeHud, true});
    auto* bars = go->AddComponent<Fennick_reskin::UIHPBoss>();
    // Builds one bar. Both differ only in name and side: at -230 and 230 with a width of 420 they
    // span -440 to -20 and 20 to 440, leaving a gap of 40 in the middle.
    const auto bar = [&](const char* name, float x) {
        engine::Image* image = Decor(name, go->transform(), "UISprite", engine::Color::FromHex(0xE53935FF));
        image->SetType(engine::Image::Type::Filled);
        // With a horizontal fill, the fill amount shortens the bar along its length and its
        // rectangle keeps its size.
        image->SetFillMethod(engine::Image::FillMethod::Horizontal);
        Place(image, {0.5f, 1}, {x, -260}, {420, 50});
        return image;
    };
    bars->slideLeft = bar("slideLeft", -230);
    bars->slideRight = bar("slideRight", 230);
    return bars;
}

// The movement hint rides on the HUD, so it shows with the course: a banner that goes at the first press.
void BuildEventTutorial(engine::Transform* hud) {
    engine::GameObject* go = engine::UIFactory::CreateObject("EventTutorial", hud);
    Place(go->transform(), {0.5f, 0.5f}, {-60, 560}, {640, 110});
    // The component sits on the outer object and the banner is a child, so the banner can be
    // hidden without switching off the component that controls it.
    auto* tutorial = go->AddComponent<Fennick_reskin::EventTutorial>();
    engine::Image* banner = engine::UIFactory::CreateImage("tutorialMove", go->transform(), "UISprite",
                                                           engine::Color::FromHex(0x1A2444AA));
    Stretch(banner);
    Label("text", banner->transform(), "Move with the stick", 52, {0, 0}, {640, 110});
    tutorial->tutorialMove = banner->gameObject();
}

// The course's registry beside the shell's, naming the same panels.
void BuildCourseRegistry(const shell::UIManager& ui, engine::Transform* canvas) {
    engine::GameObject* go = engine::UIFactory::CreateObject("PrisonUIManager", canvas);
    auto* registry = go->AddComponent<Fennick_reskin::UIManager>();
    // The shell holds these panels by a more general type. The cast gives null when the field is
    // empty or holds some other class, so the field must have been set before this runs.
    registry->ButtonController = dynamic_cast<Fennick_reskin::ButtonController*>(ui.buttonController.get());
    registry->CheckPointUi = dynamic_cast<Fennick_reskin::CheckPointUi*>(ui.checkPointUi.get());
    registry->WinUi = dynamic_cast<Fennick_reskin::WinUi*>(ui.winUi.get());
    // These panels are not built here. The registry takes whatever the shell holds at this moment
    // and does not follow later changes to ui.
    registry->TouchField = ui.touchField;
    registry->LoseUi = ui.loseUi;
    registry->ReviveUi = ui.reviveUi;
    registry->CheckPointSkipUi = ui.checkPointSkipUi;
    registry->CanNotSkipPanel = ui.canNotSkipPanel;
    // The pause and connection popups are made here because they are stored in this registry
    // alone, with no counterpart set in ui.
    registry->SettingSoundUi = BuildSettingSoundUi(canvas);
    registry->WifiUi = BuildWifiUi(canvas);
}

// One builder for the lot: the registry's panels must all exist when the course's registry is made.
void BuildPrisonUi(shell::UIManager& ui, engine::Transform* canvas) {
    // The HUD comes first: the boss bars are stored in it and the movement hint is parented to it.
    Fennick_reskin::ButtonController* hud = BuildHud(ui, canvas);
    ui.buttonController = hud;
    hud->UihpBoss = BuildBossBars(canvas);
    ui.checkPointUi = BuildCheckPointUi(canvas);
    Fennick_reskin::WinUi* win = BuildWinUi(canvas);
    ui.winUi = win;
    Fennick_reskin::TimeMap* clock = BuildTimeMap(canvas);
    ui.timeMap = clock;
    // This needs both panels, so it waits until the clock exists.
    win->timeMap = clock;
    BuildNotificationPanel(canvas);
    BuildEventTutorial(hud->transform());
    // This must stay last, since it reads buttonController, checkPointUi and winUi back out of ui.
    BuildCourseRegistry(ui, canvas);
}

// The constant exists for its initialiser, which registers the builder at program start. One name,
// buttonController, stands for all the panels above, so asking for the HUD builds the rest as
// well.
const bool registered = shell::HubUi::Register("buttonController", BuildPrisonUi);

} // namespace
} // namespace prison
