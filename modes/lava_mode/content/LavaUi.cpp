// The mode's panels in the persistent interface: the round's HUD and the map vote.
#include "modes/lava_mode/content/LavaLayout.h"

#include "modes/lava_mode/ui/LMInGamePanel.h"
#include "modes/lava_mode/ui/LMMapRandom.h"
#include "modes/lava_mode/ui/MapSelector.h"

#include "shell/content/UiBuild.h"
#include "shell/manager/HubUi.h"
#include "shell/manager/UIManager.h"
#include "shell/player/BtnBooster.h"
#include "shell/ui/BtnJetpackUp.h"
#include "shell/ui/TimeCD.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace lava_mode {
namespace {

using namespace shell::uibuild;
using engine::Vector2;
using shell::Fennick_reskin::BoosterType;
using shell::Fennick_reskin::BtnBooster;
namespace L = layout;

// Anchors are fractions of the parent, with x running right and y running up. Offsets from the
// right or top edge are therefore negative to stay on screen.
constexpr Vector2 kBottomLeft{0, 0};
constexpr Vector2 kBottomRight{1, 0};
constexpr Vector2 kTopRight{1, 1};

// A booster button: a tap sells its booster for a rewarded ad; a ring counts its time down.
BtnBooster* Booster(const char* name, engine::Transform* parent, const char* label, BoosterType type,
                    float y) {
    // Everything below hangs under this button, so moving or hiding the button takes its icon and
    // countdown ring along.
    engine::Button* b = engine::UIFactory::CreateButton(name, parent, label);
    Place(b, kBottomLeft, {L::kMargin, y}, L::kRoundButton); // a column above the stick
    engine::Image* icon = Decor("rewardIcon", b->transform(), "Knob", engine::Color::FromHex(0xFFC53DFF));
    // Anchored to the button's top right corner as a small badge.
    Place(icon, {1, 1}, {0, 0}, {50, 50});
    engine::GameObject* ring = engine::UIFactory::CreateObject("timeCountDown", b->transform());
    Stretch(ring->transform());
    engine::Image* fill = Decor("img", ring->transform(), "Knob", engine::Color(0, 0, 0, 0.45f));
    // A filled image can be drawn in part, which lets the ring show how much time is left.
    fill->SetType(engine::Image::Type::Filled);
    Stretch(fill);
    auto* cd = ring->AddComponent<shell::TimeCD>();
    // TimeCD gets both the ring's image and the reward badge, so these two must exist before this
    // point.
    cd->img = fill;
    cd->rewardIcon = icon->gameObject();
    // Hidden until a countdown is wanted; the component is already attached and wired, so showing
    // the ring needs no further setup.
    ring->SetActive(false);
    auto* booster = b->gameObject()->AddComponent<BtnBooster>();
    // The type is the only thing besides name, label and height that tells the three booster
    // buttons apart.
    booster->BoosterType = type;
    booster->timeCountDown = cd;
    return booster;
}

template <class T>
T* HoldButton(const char* name, engine::Transform* parent, const char* label, Vector2 offset) {
    // T is the component that reacts to the hold, and the button itself gets no click listener
    // here.
    engine::Button* b = engine::UIFactory::CreateButton(name, parent, label);
    Place(b, kBottomRight, offset, L::kRoundButton);
    auto* hold = b->gameObject()->AddComponent<T>();
    // Starts hidden because no jetpack runs yet. LMInGamePanel::Update shows and hides the object
    // by the jetpack booster's state.
    b->gameObject()->SetActive(false);
    return hold;
}

// Builds the HUD once under the given canvas, fills the panel's public references and then
// publishes the panel in the UIManager, where LMInGamePanel::Current finds it.
void BuildLmInGamePanel(shell::UIManager& ui, engine::Transform* canvas) {
    engine::GameObject* go = shell::HubUi::MakePanel(
        "LmInGamePanel", canvas, shell::HubUi::PanelStyle{shell::UiOrder::kModeHud, true});
    auto* hud = go->AddComponent<LavaMode::LMInGamePanel>();
    engine::Transform* t = go->transform();

    engine::Text* count = Label("_txtCountDown", t, "", L::kCountDownFont, {0, 0}, L::kCountDownSize);
    // Hangs from the middle of the top edge, with the negative y moving it down by
    // kCountDownFromTop.
    Place(count, {0.5f, 1}, {0, -L::kCountDownFromTop}, L::kCountDownSize);
    // CountDownRoutine turns the text on when a count starts and off when it ends.
    count->gameObject()->SetActive(false);
    hud->_txtCountDown = count;

    // The click handlers capture the raw panel pointer, and the panel is also passed along as an
    // argument; the buttons are children of the same panel object.
    PinnedButton("Jump", t, "Jump", kBottomRight, {-L::kMargin, L::kMargin + 60}, L::kJumpButton, hud,
                 [hud] { hud->Jump(); });
    PinnedButton("OnSetting", t, "Menu", kTopRight, {-L::kMargin, -170}, L::kRoundButton, hud,
                 [hud] { hud->OnSetting(); });
    PinnedButton("ShowLeaderBoard", t, "Ranks", kTopRight, {-L::kMargin - 190, -170}, L::kRoundButton, hud,
                 [hud] { hud->ShowLeaderBoard(); });

    // The heights climb in steps of 170 (920, 1090, 1260), so a fourth booster in this column
    // would go at 1430.
    hud->_btnBoosterJetPack = Booster("_btnBoosterJetPack", t, "Jetpack", BoosterType::jetpack, 920);
    hud->_btnBoosterSpeedUp = Booster("_btnBoosterSpeedUp", t, "Speed", BoosterType::speedUp, 1090);
    hud->_btnBoosterShield = Booster("_btnBoosterShield", t, "Shield", BoosterType::shield, 1260);
    // The manager's list is shared and only appended to here, so building this panel a second time
    // would add three more entries.
    for (const auto& b : {hud->_btnBoosterJetPack, hud->_btnBoosterSpeedUp, hud->_btnBoosterShield})
        ui.listBtnBooster.emplace_back(b);
    // Up sits 190 above Down (600 against 410) in the right-hand column, and both keep the same
    // margin from the edge.
    hud->_btnJetpackUp = HoldButton<shell::BtnJetpackUp>("_btnJetpackUp", t, "Up", {-L::kMargin, 600});
    hud->_btnJetpackDown =
        HoldButton<shell::BtnJetpackDown>("_btnJetpackDown", t, "Down", {-L::kMargin, 410});
    hud->BindAnimationEvents();
    ui.LmInGamePanel = hud;
}

// Makes one vote card, x units from the panel's centre, and returns its selector. Picture, name
// and vote count are placeholders until LMMapRandom deals a map to the card.
LavaMode::MapSelector* Card(const char* name, engine::Transform* parent, float x) {
    // The full qualification is needed: this function has the same name and hides the shared Card
    // helper from an unqualified call.
    engine::Image* card = shell::uibuild::Card(name, parent, L::kCardSize);
    Place(card, {0.5f, 0.5f}, {x, 0}, L::kCardSize);
    engine::Transform* t = card->transform();
    auto* selector = card->gameObject()->AddComponent<LavaMode::MapSelector>();
    engine::Image* avt = Decor("_avt", t, "UISprite", engine::Color::FromHex(0xF0643CFF));
    Place(avt, {0.5f, 1}, {0, -30}, {260, 260});
    selector->_avt = avt;
    selector->_name = Label("_name", t, "", 40, {0, -40}, {300, 100});
    selector->_txtVote = Label("_txtVote", t, "0", 56, {0, -130}, {300, 80});
    selector->_btnVote = engine::UIFactory::CreateButton("_btnVote", t, "Vote");
    Place(selector->_btnVote.get(), {0.5f, 0}, {0, 30}, L::kVoteButton);
    return selector;
}

// Builds the vote panel and hands its cards, back button and voter count to LMMapRandom, which
// does the dealing. The back button gets its listener later, in LMMapRandom::Start.
void BuildLmRandomMap(shell::UIManager& ui, engine::Transform* canvas) {
    engine::GameObject* go = shell::HubUi::MakePanel(
        "_lmRandomMap", canvas, shell::HubUi::PanelStyle{shell::UiOrder::kScreen, true, true});
    auto* vote = go->AddComponent<LavaMode::LMMapRandom>();
    engine::Transform* t = go->transform();
    Label("title", t, "Vote for a map", 80, {0, 520}, {900, 140});
    // Distance between the centres of neighbouring cards: a width of 300 and a gap of 40 would put
    // them at -340, 0 and 340.
    const float step = L::kCardSize.x + L::kCardGap;
    vote->_map1 = Card("_map1", t, -step);
    vote->_map2 = Card("_map2", t, 0);
    vote->_map3 = Card("_map3", t, step);
    vote->_btnBack = engine::UIFactory::CreateButton("_btnBack", t, "Back");
    Place(vote->_btnBack.get(), {0.5f, 0.5f}, {0, -460}, L::kBackButton);
    // Replaces the component's own default of 10, so the number of simulated voters is tuned in
    // the layout constants.
    vote->_totalEnemy = L::kTotalVoters;
    vote->BindAnimationEvents();
    ui._lmRandomMap = vote;
}

// Runs at program start and only stores the two builders by panel name. Because of the &&, the
// second registration is reached only if the first returns true.
[[maybe_unused]] const bool registered = shell::HubUi::Register("LmInGamePanel", BuildLmInGamePanel) &&
                                         shell::HubUi::Register("_lmRandomMap", BuildLmRandomMap);

} // namespace
} // namespace lava_mode
