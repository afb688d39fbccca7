// The prompts: the store rating, the ad break and the hub's idle countdown.
#include "shell/content/ShellPanelsUi.h"
#include "shell/content/UiBuild.h"

#include "shell/manager/HubUi.h"
#include "shell/ui/AdsBreakPanel.h"
#include "shell/ui/IdleInterPanel.h"
#include "shell/ui/RatingPanel.h"

namespace shell {
namespace {

using namespace uibuild;
using engine::Vector2;

constexpr int kStars = 5;
constexpr float kStarSize = 130;
constexpr float kStarGap = 20;

// Shared by the rating and ad break prompts, which set both style flags; the idle countdown calls
// MakePanel itself and leaves them at their defaults.
engine::GameObject* Prompt(const char* name, engine::Transform* canvas) {
    return HubUi::MakePanel(name, canvas, HubUi::PanelStyle{UiOrder::kPrompt, true, true});
}

} // namespace

RatingPanel* BuildRatingPanel(engine::Transform* canvas) {
    engine::GameObject* go = Prompt("RatingPanel", canvas);
    engine::Transform* card = Card("card", go->transform(), {900, 760})->transform();
    Label("title", card, "Enjoying the game?", 64, {0, 260}, {820, 120});
    auto* p = go->AddComponent<RatingPanel>();
    // The step is 130 + 20 = 150, and the row is centred on the card: with five stars x runs -300,
    // -150, 0, 150, 300. That makes the row 730 wide on a card of 900.
    const float step = kStarSize + kStarGap;
    for (int i = 0; i < kStars; ++i) {
        const std::string n = std::to_string(i + 1);
        // An unlit star under each lit one, so the row reads before any star lights.
        const float x = (static_cast<float>(i) - (kStars - 1) / 2.f) * step;
        engine::Image* slot =
            engine::UIFactory::CreateImage("StarSlot" + n, card, "Knob", engine::Color::FromHex(0x4A5A8AFF));
        // Slots and stars ignore the pointer. The answer comes from the two buttons below, which
        // pass true or false to btRate.
        slot->raycastTarget = false;
        Place(slot, {0.5f, 0.5f}, {x, 80}, {kStarSize, kStarSize});
        engine::Image* star =
            engine::UIFactory::CreateImage("Star" + n, card, "Knob", engine::Color::FromHex(0xFFC53DFF));
        star->raycastTarget = false;
        Place(star, {0.5f, 0.5f}, {x, 80}, {kStarSize, kStarSize});
        // Stored from left to right, so stars[0] is the object named "Star1".
        p->stars.push_back(star->gameObject());
    }
    // The callbacks capture the panel as a raw pointer, so the buttons must not outlive it; they
    // sit on the panel's own card.
    ActionButton("RateGood", card, "I love it", {-200, -140}, {360, 130}, p, [p] { p->btRate(true); });
    ActionButton("RatePoor", card, "Not really", {200, -140}, {360, 130}, p, [p] { p->btRate(false); });
    ActionButton("btClose", card, "Later", {0, -300}, {300, 110}, p, [p] { p->btClose(); });
    return p;
}

AdsBreakPanel* BuildAdsBreakPanel(engine::Transform* canvas) {
    engine::GameObject* go = Prompt("AdsBreakPanel", canvas);
    engine::Transform* card = Card("card", go->transform(), {860, 520})->transform();
    auto* p = go->AddComponent<AdsBreakPanel>();
    // "Ad in 3" is starting text, and the panel keeps both labels so that it can rewrite them. The
    // reward line starts empty.
    p->txtAdsBreakTime = Label("txtAdsBreakTime", card, "Ad in 3", 84, {0, 90}, {800, 140});
    p->txtAdsBreakReward = Label("txtAdsBreakReward", card, "", 60, {0, -110}, {800, 120});
    return p;
}

IdleInterPanel* BuildIdleInterPanel(engine::Transform* canvas) {
    engine::GameObject* go = HubUi::MakePanel("IdleInterPanel", canvas, HubUi::PanelStyle{UiOrder::kPrompt});
    engine::Transform* card = Card("card", go->transform(), {700, 440})->transform();
    Label("title", card, "Ad break in", 60, {0, 120}, {640, 100});
    auto* p = go->AddComponent<IdleInterPanel>();
    p->txCoolDown = Label("txCoolDown", card, "3", 140, {0, -60}, {400, 200});
    // Just the number is hidden here, not the panel or its title, so the panel's code has to
    // activate the label before a countdown can be seen.
    p->txCoolDown->gameObject()->SetActive(false);
    return p;
}

} // namespace shell
