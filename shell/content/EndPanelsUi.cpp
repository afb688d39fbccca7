// The end panels: win, lose and revive, each a card over the dimming background.
#include "shell/content/ShellPanelsUi.h"
#include "shell/content/UiBuild.h"

#include "shell/manager/HubUi.h"
#include "shell/ui/LosePanel.h"
#include "shell/ui/RevivePanel.h"
#include "shell/ui/WinPanel.h"

namespace shell {
namespace {

using namespace uibuild;
using engine::Vector2;

// Card children are placed from its centre, so y runs from -550 to 550; the title, 160 high at
// 420, fills 340 to 500.
constexpr Vector2 kCardSize{900, 1100};
constexpr Vector2 kWideButton{560, 150};
constexpr Vector2 kSmallButton{360, 120};
constexpr float kTitleY = 420;

// canvas/<name>: a hidden end panel with its card and title; returns the card.
engine::Transform* EndPanel(const char* name, engine::Transform* canvas, const char* title,
                            engine::GameObject*& panel) {
    // Handed back through the reference because the caller needs both objects: the panel to carry
    // the component and the returned card to hold the controls.
    panel = HubUi::MakePanel(name, canvas, HubUi::PanelStyle{UiOrder::kEndPanel, true, true});
    engine::Image* card = Card("card", panel->transform(), kCardSize);
    Label("title", card->transform(), title, 96, {0, kTitleY}, {800, 160});
    return card->transform();
}

} // namespace

// The two reward texts are kept in the component's fields and start at "+0". The handlers capture
// the component, so it is added before the buttons are made.
WinPanel* BuildWinPanel(engine::Transform* canvas) {
    engine::GameObject* go = nullptr;
    engine::Transform* card = EndPanel("WinPanel", canvas, "You win!", go);
    auto* p = go->AddComponent<WinPanel>();
    p->txtWinGold = Label("txtWinGold", card, "+0", 84, {0, 220}, {700, 120});
    p->txtWinGold->SetColor(engine::Color::FromHex(0xFFC53DFF));
    // The button's own label is empty because txtX2Reward, created on it at the same size, serves
    // as its caption.
    engine::Button* x2 =
        ActionButton("XRewardButton", card, "", {0, 0}, kWideButton, p, [p] { p->XRewardButton(); });
    p->txtX2Reward = Label("txtX2Reward", x2->transform(), "+0", 64, {0, 0}, kWideButton);
    ActionButton("NoThankButton", card, "No, thanks", {0, -200}, kSmallButton, p,
                 [p] { p->NoThankButton(); });
    ActionButton("OnHome", card, "Home", {0, -380}, kSmallButton, p, [p] { p->OnHome(); });
    return p;
}

// Skip sits between Retry and Home, so hiding it leaves a gap and the other two stay where they
// are.
LosePanel* BuildLosePanel(engine::Transform* canvas) {
    engine::GameObject* go = nullptr;
    engine::Transform* card = EndPanel("LosePanel", canvas, "You lose", go);
    auto* p = go->AddComponent<LosePanel>();
    ActionButton("RetryButton", card, "Retry", {0, 120}, kWideButton, p, [p] { p->RetryButton(); });
    // Keeps the button's game object rather than the Button, so switching it off takes the caption
    // along.
    p->btnSkip = ActionButton("btnSkip", card, "Skip", {0, -80}, kSmallButton, p, [p] {
                     p->SkipButton();
                 })->gameObject();
    // The player reads "Home" here, although the object and its handler are named SettingButton.
    ActionButton("SettingButton", card, "Home", {0, -300}, kSmallButton, p, [p] { p->SettingButton(); });
    return p;
}

// Uses the same three button positions as the lose panel, but keeps no button in a field; the
// component is reached only through the click handlers.
RevivePanel* BuildRevivePanel(engine::Transform* canvas) {
    engine::GameObject* go = nullptr;
    engine::Transform* card = EndPanel("RevivePanel", canvas, "Revive?", go);
    auto* p = go->AddComponent<RevivePanel>();
    ActionButton("ReviveButton", card, "Revive (ad)", {0, 120}, kWideButton, p, [p] { p->ReviveButton(); });
    ActionButton("NoThankButton", card, "No, thanks", {0, -80}, kSmallButton, p, [p] { p->NoThankButton(); });
    ActionButton("SettingButton", card, "Home", {0, -300}, kSmallButton, p, [p] { p->SettingButton(); });
    return p;
}

} // namespace shell
