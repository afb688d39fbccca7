/*
 * Assembles four popups from one recipe and hands each to the UI registry. MakePopup lays out the
 * panel and its card, PopupButton stacks buttons on that card, and the popup's own component goes
 * on the panel. Clicks are wired in two ways: Bind attaches a handler here, while a popup with a
 * single button is only given a pointer to it.
 */
#include "shell/content/DeathPopupsUi.h"

#include "shell/manager/HubUi.h"
#include "shell/manager/UIManager.h"
#include "shell/player/CanNotSkipPanel.h"
#include "shell/player/CheckPointSkipUi.h"
#include "shell/player/LoseUi.h"
#include "shell/player/ReviveUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

#include <utility>

namespace shell {
namespace {

using namespace Fennick_reskin;

constexpr engine::Vector2 kCard{860, 720};
constexpr engine::Vector2 kButton{420, 130};
// Offsets from the card's centre: button 0 sits at y -60 and button 1 at -60 - 170 = -230. With
// buttons 130 high, the 170 step leaves 40 between them.
constexpr float kFirstButtonY = -60, kButtonGap = 170;

// Both levels are needed by the builder: the component is added to the panel, while buttons are
// parented to the card.
struct Popup {
    engine::GameObject* panel;
    engine::Transform* card;
};

// canvas/<name>: a hidden popup over the dimming background, a card with its title.
Popup MakePopup(const char* name, engine::Transform* canvas, const char* title) {
    engine::GameObject* go = HubUi::MakePanel(name, canvas, {UiOrder::kEndPanel, true, true});
    engine::Image* card = engine::UIFactory::CreateImage("card", go->transform(), "UISprite",
                                                         engine::Color::FromHex(0x2B3A67FF));
    card->gameObject()->GetComponent<engine::RectTransform>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f},
                                                                         {0.5f, 0.5f}, {0, 0}, kCard);
    engine::Text* text = engine::UIFactory::CreateText("title", card->transform(), title, 64);
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->SetColor(engine::Color::white());
    // The title stretches over the top 35% of the card, less the margins: 720 * 0.35 - 40 = 212
    // high and 860 - 60 = 800 wide. It therefore ends above the first button.
    text->gameObject()->GetComponent<engine::RectTransform>()->SetLayout({0, 0.65f}, {1, 1}, {0.5f, 0.5f},
                                                                         {0, 0}, {-60, -40});
    return {go, card->transform()};
}

// The card's n-th button from the top.
engine::Button* PopupButton(const Popup& p, const char* name, const char* label, int n) {
    engine::Button* b = engine::UIFactory::CreateButton(name, p.card, label);
    b->gameObject()->GetComponent<engine::RectTransform>()->SetLayout(
        {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, kFirstButtonY - kButtonGap * static_cast<float>(n)},
        kButton);
    return b;
}

// The member pointer must take no arguments. The handler keeps a raw pointer to the popup, whose
// panel is also an ancestor of the button.
template <class T, class F> void Bind(engine::Button* button, T* popup, F call) {
    button->onClick.AddListener(popup, [popup, call] { (popup->*call)(); });
}

} // namespace

void BuildDeathPopups(UIManager& ui, engine::Transform* canvas) {
    const Popup canNotSkip = MakePopup("canNotSkipPanel", canvas, "You can't skip this one");
    auto* noSkip = canNotSkip.panel->AddComponent<CanNotSkipPanel>();
    // No listener is added here; the component gets the button through this field, so leaving it
    // unset would cut the popup off from its only button.
    noSkip->btnNoTks = PopupButton(canNotSkip, "btnNoTks", "OK", 0);
    ui.canNotSkipPanel = noSkip;

    const Popup lose = MakePopup("loseUi", canvas, "You lose");
    auto* loseUi = lose.panel->AddComponent<LoseUi>();
    loseUi->btnPlayAgain = PopupButton(lose, "btnPlayAgain", "Play again", 0);
    ui.loseUi = loseUi;

    const Popup skip = MakePopup("checkPointSkipUi", canvas, "Skip to the next checkpoint?");
    auto* skipUi = skip.panel->AddComponent<CheckPointSkipUi>();
    // The component has to exist before this call, because the handler captures its pointer.
    Bind(PopupButton(skip, "Skip", "Skip", 0), skipUi, &CheckPointSkipUi::Skip);
    Bind(PopupButton(skip, "Nothank", "No thanks", 1), skipUi, &CheckPointSkipUi::Nothank);
    ui.checkPointSkipUi = skipUi;

    const Popup revive = MakePopup("reviveUi", canvas, "Revive?");
    auto* reviveUi = revive.panel->AddComponent<ReviveUi>();
    Bind(PopupButton(revive, "Revive", "Revive", 0), reviveUi, &ReviveUi::Revive);
    Bind(PopupButton(revive, "Nothanks", "No thanks", 1), reviveUi, &ReviveUi::Nothanks);
    ui.reviveUi = reviveUi;
}

} // namespace shell
