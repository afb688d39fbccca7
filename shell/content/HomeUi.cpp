/*
 * Builds the hub's persistent interface as a tree of objects in code. BuildHomeUi makes an
 * inactive root with the UIManager, gives it a dimming background and a canvas, and has
 * BuildShellPanels hang the shell's panels under that canvas. Most builders leave their panel's
 * pointer in a field of the manager, which is how later steps, such as the coin fly-ins, find what
 * earlier ones made. The builders registered by the modes run next, and activating the root comes
 * last. RegisterUiTemplates has to run before BuildHomeUi, because both the background and a
 * leaderboard row are instantiated from templates during the build.
 */
#include "shell/content/HomeUi.h"
#include "shell/content/ShellPanelsUi.h"

#include "shell/content/ControlsUi.h"
#include "shell/content/DeathPopupsUi.h"
#include "shell/content/HubScreens.h"
#include "shell/manager/HubUi.h"
#include "shell/manager/UIManager.h"
#include "shell/ui/AdsBreakPanel.h"
#include "shell/ui/BarPanel.h"
#include "shell/ui/CommingSoonPanel.h"
#include "shell/ui/CupPanel.h"
#include "shell/ui/IdleInterPanel.h"
#include "shell/ui/InternetCheckPanel.h"
#include "shell/ui/LosePanel.h"
#include "shell/ui/RatingPanel.h"
#include "shell/ui/RevivePanel.h"
#include "shell/ui/ShopPanel.h"
#include "shell/ui/WinPanel.h"

#include "framework/ui/UIBackground.h"
#include "framework/ui/UIElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/UIParticle.h"

namespace shell {
namespace {

using engine::Vector2;
using Style = HubUi::PanelStyle;

constexpr Vector2 kCounterSize{360, 110};
constexpr float kCounterMargin = 30;
constexpr int kCounterFont = 56;
constexpr int kCoins = 12; // icons of a coin fly-in
constexpr int kCups = 8;
constexpr float kFlyInSeconds = 0.8f;

// Callers dereference the result at once, so the component's object must already have a
// RectTransform.
engine::RectTransform* Rect(engine::Component* c) {
    return c->gameObject()->GetComponent<engine::RectTransform>();
}

// Anchors on the parent's opposite corners with zero position and zero size delta make the rect
// equal to its parent's and keep it so when the parent is resized.
void Stretch(engine::Component* c) {
    Rect(c)->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

// A hidden stand-in panel of class T at canvas/<name>.
template <class T> T* StandIn(const char* name, engine::Transform* canvas, int order) {
    return HubUi::MakePanel(name, canvas, Style{order, true, true})->AddComponent<T>();
}

// What a builder needs to attach its own panel component to a finished counter. The pointers own
// nothing; the objects belong to the canvas tree.
struct Counter {
    engine::GameObject* go;
    engine::Transform* icon;
    engine::Text* txGold;
};

// A counter in a top corner (x anchor 0 left, 1 right): a dark plate, its icon and its number.
Counter MakeCounter(const char* name, engine::Transform* canvas, float corner, bool startHidden,
                    engine::Color iconColor) {
    engine::GameObject* go = HubUi::MakePanel(name, canvas, Style{UiOrder::kCounter, startHidden});
    // The corner value serves as both anchors and as the pivot, so the plate's own corner is
    // pinned to the screen's and only the sign of the margin changes: corner 0 puts x at 30,
    // corner 1 at -30. Pass exactly 0 or 1, as other values take the right-hand margin.
    Rect(go->transform())
        ->SetLayout({corner, 1}, {corner, 1}, {corner, 1},
                    {corner == 0 ? kCounterMargin : -kCounterMargin, -kCounterMargin}, kCounterSize);
    engine::Image* plate =
        engine::UIFactory::CreateImage("bg", go->transform(), "UISprite", engine::Color::FromHex(0x1A2444CC));
    // The plate is only decoration; as a raycast target it would catch taps meant for what is
    // drawn under it.
    plate->raycastTarget = false;
    Stretch(plate);
    engine::Image* icon = engine::UIFactory::CreateImage("icon", go->transform(), "Knob", iconColor);
    icon->raycastTarget = false;
    Rect(icon)->SetLayout({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {15, 0}, {80, 80});
    engine::Text* tx = engine::UIFactory::CreateText("txGold", go->transform(), "0", kCounterFont);
    tx->alignment = engine::TextAnchor::MiddleLeft;
    tx->SetColor(engine::Color::white());
    Rect(tx)->SetLayout({0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    // Moves only the left edge of the stretched text. The icon ends at 15 + 80 = 95, so starting
    // at 110 leaves a gap of 15, and 360 - 110 = 250 remains for the number.
    Rect(tx)->SetOffsetMin({110, 0});
    return {go, icon->transform(), tx};
}

// T has to offer txGold and icon fields. Gold counters are built in the left corner, so two of
// them lie on the same spot and should not be visible together; startHidden lets the second one
// wait.
template <class T> T* GoldCounter(const char* name, engine::Transform* canvas, bool startHidden) {
    const Counter c = MakeCounter(name, canvas, 0, startHidden, engine::Color::FromHex(0xFFC53DFF));
    auto* bar = c.go->AddComponent<T>();
    bar->txGold = c.txGold;
    bar->icon = c.icon;
    return bar;
}

// The right-hand counter passes on only its number. Its icon pointer is dropped, so the cup fly-in
// aims at the whole plate instead.
CupPanel* RankCounter(engine::Transform* canvas) {
    const Counter c = MakeCounter("CupPanel", canvas, 1, false, engine::Color::FromHex(0x7FD1FFFF));
    auto* cup = c.go->AddComponent<CupPanel>();
    cup->txGold = c.txGold;
    return cup;
}

// y counts upwards from the centre of the parent. The button comes back without a listener,
// because the panel component that will handle the click is added by the caller.
engine::Button* NoticeButton(const char* name, engine::Transform* parent, const char* label, float y) {
    engine::Button* b = engine::UIFactory::CreateButton(name, parent, label);
    Rect(b)->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {420, 130});
    return b;
}

// A centred notice card with a message.
engine::Transform* NoticeCard(engine::GameObject* panel, const char* message) {
    engine::Image* card = engine::UIFactory::CreateImage("card", panel->transform(), "UISprite",
                                                         engine::Color::FromHex(0x2B3A67FF));
    Rect(card)->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {860, 620});
    engine::Text* text = engine::UIFactory::CreateText("text", card->transform(), message, 60);
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->SetColor(engine::Color::white());
    // Anchored to the upper half of the card, then shrunk by the size delta: 860 - 60 = 800 wide
    // and 310 - 40 = 270 high. The lower half stays free for the button.
    Rect(text)->SetLayout({0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-60, -40});
    return card->transform();
}

InternetCheckPanel* NoInternetNotice(engine::Transform* canvas) {
    engine::GameObject* go =
        HubUi::MakePanel("InternetCheckPanel", canvas, Style{UiOrder::kNoInternet, true, true});
    engine::Transform* card = NoticeCard(go, "No internet connection");
    engine::Image* icon =
        engine::UIFactory::CreateImage("icon", card, "Knob", engine::Color::FromHex(0xE05555FF));
    icon->raycastTarget = false;
    // A centre pivot on the card's top edge makes the icon straddle it, with 70 above and 70
    // inside.
    Rect(icon)->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {140, 140});
    engine::Button* retry = NoticeButton("OnClickRetry", card, "Retry", -170);
    auto* panel = go->AddComponent<InternetCheckPanel>();
    panel->icon = icon->transform();
    // The lambda holds a raw pointer to the panel. The panel sits on the root of the tree that
    // contains the button, so destroying the tree takes both.
    retry->onClick.AddListener(panel, [panel] { panel->OnClickRetry(); });
    return panel;
}

CommingSoonPanel* ComingSoonNotice(engine::Transform* canvas) {
    engine::GameObject* go =
        HubUi::MakePanel("CommingSoonPanel", canvas, Style{UiOrder::kScreen, true, true});
    engine::Transform* card = NoticeCard(go, "Coming soon");
    engine::Button* ok = NoticeButton("OnHide", card, "OK", -170);
    auto* panel = go->AddComponent<CommingSoonPanel>();
    // The card and button are made before the component, but the listener can only be added after
    // it, since it captures the panel.
    ok->onClick.AddListener(panel, [panel] { panel->OnHide(); });
    return panel;
}

// A fly-in's icons from the screen's centre to `target`, drawn over everything but the loading overlay.
// The controller shows it with its first play.
engine::UIParticle* FlyIn(const char* name, engine::Transform* canvas, engine::Transform* target, int count,
                          std::shared_ptr<engine::Sprite> sprite) {
    engine::GameObject* go = HubUi::MakePanel(name, canvas, Style{UiOrder::kFlyIn, true});
    // The particle lives on a child, so the panel root stays a plain container that can be shown
    // or hidden as a whole.
    engine::GameObject* icons = engine::UIFactory::CreateObject("icons", go->transform());
    auto* particle = icons->AddComponent<engine::UIParticle>();
    particle->raycastTarget = false;
    particle->count = count;
    particle->duration = kFlyInSeconds;
    // The sprite arrives as a by-value shared pointer, so moving it here leaves the caller's copy
    // intact. Both coin fly-ins rely on this to share one sprite.
    particle->sprite = std::move(sprite);
    // With a null target the particle keeps its default target, so a counter without an icon does
    // not stop the build.
    if (target) particle->target = target->gameObject()->GetComponent<engine::RectTransform>();
    return particle;
}

// The order matters: both gold bars and the cup counter must exist before the fly-ins, which read
// their transforms as targets. Moving a FlyIn call above its counter would dereference a field
// that is not yet set.
void BuildShellPanels(UIManager& ui, engine::Transform* canvas) {
    ui.RatingPanel = BuildRatingPanel(canvas);
    ui.IdleInterPanel = BuildIdleInterPanel(canvas);
    BuildHomePanel(ui, canvas);
    ui.BarPanel = GoldCounter<BarPanel>("BarPanel", canvas, false);
    ui.BarRezuvHavenPanel = GoldCounter<BarPanelCrarfHaven>("BarRezuvHavenPanel", canvas, true);
    ui.WinPanel = BuildWinPanel(canvas);
    ui.LosePanel = BuildLosePanel(canvas);
    ui.RevivePanel = BuildRevivePanel(canvas);
    BuildLeaderBoardPanel(ui, canvas);
    ui.AdsBreakPanel = BuildAdsBreakPanel(canvas);
    ui.ShopPanel = BuildShopPanel(canvas);
    BuildSettingPanel(ui, canvas);
    BuildLoadingInGame(ui, canvas);
    ui.CommingSoonPanel = ComingSoonNotice(canvas);
    CupPanel* cups = RankCounter(canvas);
    auto coin =
        engine::SpriteRegistry::Icon("FlyInCoin", engine::IconShape::Coin, engine::Color::FromHex(0xFFC53DFF),
                                     engine::Color::FromHex(0xB07A10FF), 64);
    auto cup =
        engine::SpriteRegistry::Icon("FlyInCup", engine::IconShape::Cup, engine::Color::FromHex(0x7FD1FFFF),
                                     engine::Color::FromHex(0x2B6A9AFF), 64);
    ui.flyInCoinAttaction = FlyIn("flyInCoinAttaction", canvas, ui.BarPanel->icon.get(), kCoins, coin);
    ui.flyInCoinAttaction_haven =
        FlyIn("flyInCoinAttaction_haven", canvas, ui.BarRezuvHavenPanel->icon.get(), kCoins, coin);
    ui.flyInCupAttactionn = FlyIn("flyInCupAttactionn", canvas, cups->transform(), kCups, cup);
    // The returned panel is not kept in the manager; the object stays alive as a child of the
    // canvas.
    NoInternetNotice(canvas);
    BuildControls(ui, canvas);
    BuildDeathPopups(ui, canvas);
}

} // namespace

// The lambda fills whatever root it is handed, so it must add each component the background needs
// and cannot count on the scene around it.
void RegisterUiTemplates() {
    RegisterLeaderBoardTemplates();
    engine::Templates::Register(kUiBackgroundTemplate, [](engine::GameObject& root) {
        root.name = "UIBackground";
        root.AddComponent<engine::RectTransform>();
        auto* canvas = root.AddComponent<engine::Canvas>();
        // Gives the background a sorting order of its own, so it can be placed between panels
        // whatever its position in the tree.
        canvas->SetOverrideSorting(true);
        root.AddComponent<engine::CanvasScaler>();
        // A canvas with its own sorting needs its own raycaster, or the image below would dim the
        // screen without receiving taps.
        root.AddComponent<engine::GraphicRaycaster>();
        // Blocks taps to what lies below the panel it dims.
        root.AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0.7f));
        auto* element = root.AddComponent<framework::UIElement>();
        element->inAnimations.fade.enabled = true;
        element->outAnimations.fade.enabled = true;
        root.AddComponent<framework::UIBackground>();
    });
}

// Null means that a manager was already there, not that the build failed; callers who need that
// one should ask UIManager::Instance().
UIManager* BuildHomeUi() {
    if (UIManager::Instance()) return nullptr;
    engine::GameObject* root = engine::GameObject::Create("UI");
    root->SetActive(false); // the manager wakes once its background and panels are there
    auto* ui = root->AddComponent<UIManager>();
    ui->backgroundTemplate = kUiBackgroundTemplate;
    // Needs the template registered, because the new object is used on the next line without a
    // check.
    engine::GameObject* bg = engine::Instantiate(kUiBackgroundTemplate, root->transform());
    ui->background = bg->GetComponent<framework::UIBackground>();

    engine::Canvas* canvas = engine::UIFactory::CreateCanvas("Canvas", 0);
    // Passing false keeps the canvas's local values under the new parent instead of preserving its
    // world placement.
    canvas->transform()->SetParent(root->transform(), false);
    engine::UIFactory::EnsureEventSystem();

    BuildShellPanels(*ui, canvas->transform());
    // Runs after the shell's panels, so a mode's builder finds the manager's panel fields already
    // filled.
    HubUi::RunBuilders(*ui, canvas->transform());
    root->SetActive(true);
    return ui;
}

} // namespace shell
