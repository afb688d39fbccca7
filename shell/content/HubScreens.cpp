/*
 * Builds the home screen, the settings screen and the loading overlay as object trees under the
 * shared canvas. Each public builder makes a panel root, adds the component that drives it,
 * creates the graphics, wires buttons to that component's methods and finally stores the component
 * in the UIManager. The home screen is driven by data: each loaded card becomes a HomeItem that
 * knows its panel, while the panel keeps both the item and a copy of its info. Siblings created
 * later are drawn on top, so backgrounds come before the labels and controls that lie over them.
 */
#include "shell/content/HubScreens.h"

#include "shell/content/UiBuild.h"
#include "shell/datas/HomeData.h"
#include "shell/manager/HubUi.h"
#include "shell/manager/UIManager.h"
#include "shell/ui/BtnSwitchOnOff.h"
#include "shell/ui/HomeItem.h"
#include "shell/ui/HomePanel.h"
#include "shell/ui/LoadingInGame.h"
#include "shell/ui/SettingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace shell {
namespace {

using engine::Color;
using engine::Vector2;
using uibuild::Decor;
using uibuild::Place;
using uibuild::Rect;
using uibuild::Stretch;
using Style = HubUi::PanelStyle;

// Reference pixels of the 1080 x 1920 screen. The cards make a column on the right, the hub's buttons sit
// on the left above the on-screen stick's lower-left 540 x 900.
namespace layout {
constexpr Vector2 kCardsOffset{-30, 80}; // the column's right edge and centre height
constexpr Vector2 kCardSize{500, 140};
constexpr float kCardStep = 162.5f; // card height plus the gap
constexpr Vector2 kSideButtonSize{260, 130};
// The side buttons step down by 160, which is 130 of button and 30 of gap. The first starts at
// 170, just below the gold counter, whose plate ends at 30 + 110 = 140.
constexpr Vector2 kShopOffset{30, -170}; // from the top-left corner
constexpr Vector2 kSettingOffset{30, -330};
constexpr Vector2 kLeaderBoardOffset{30, -490};
constexpr Vector2 kSettingCardSize{860, 900};
constexpr Vector2 kSwitchSize{240, 100};
constexpr Vector2 kKnobSize{90, 90};
// Half the switch is 120 and half the knob 45, so the knob's outer edge reaches 65 + 45 = 110 and
// stays 10 inside the switch. Change the three sizes together.
constexpr float kKnobX = 65; // the knob's distance from the switch's centre
constexpr Vector2 kBarSize{760, 60};
} // namespace layout

engine::Text* Label(const char* name, engine::Transform* parent, std::string text, int size) {
    engine::Text* tx = engine::UIFactory::CreateText(name, parent, std::move(text), size);
    tx->alignment = engine::TextAnchor::MiddleCenter;
    tx->SetColor(Color::white());
    // Labels lie over buttons and cards, so they must let touches through to what is beneath them.
    tx->raycastTarget = false;
    return tx;
}

// The offset runs from the parent's top-left corner, so moving down takes a negative y. The caller
// adds the listener.
engine::Button* SideButton(const char* name, engine::Transform* parent, const char* label, Vector2 offset) {
    engine::Button* b = engine::UIFactory::CreateButton(name, parent, label);
    Place(b, {0, 1}, offset, layout::kSideButtonSize);
    return b;
}

// Cards/<mode name>: its button takes the mode's launch when the mode is playable, else the notice.
HomeItem* Card(const HomeCardData& data, int index, engine::Transform* cards, HomePanel* panel) {
    // The built-in label is left empty because the card gets separate name and description texts
    // below.
    engine::Button* button =
        engine::UIFactory::CreateButton(std::string(EnumName(data.gameType)), cards, {}, "UISprite");
    button->gameObject()->GetComponent<engine::Image>()->SetColor(data.color);
    // Cards hang from the top of the column: index 0 sits at y 0, index 2 at -325.
    Place(button, {0.5f, 1}, {0, -layout::kCardStep * static_cast<float>(index)}, layout::kCardSize);
    engine::Transform* root = button->transform();

    auto* item = button->gameObject()->AddComponent<HomeItem>();
    // The same image that was tinted above, so recolouring bgBottom recolours the whole card.
    item->bgBottom = button->gameObject()->GetComponent<engine::Image>();
    engine::Image* bgDescription = Decor("bgDescription", root, "UISprite", Color(0, 0, 0, 0.25f));
    // Covers the lower 45% of the card, 63 of its 140, and leaves 77 for the name. The two texts
    // below split at the same 0.45, so the three values have to change together.
    Rect(bgDescription)->SetLayout({0, 0}, {1, 0.45f}, {0.5f, 0}, {0, 0}, {0, 0});
    item->bgDescription = bgDescription;
    engine::Image* icon = Decor("icon", root, "Knob", Color::white());
    Place(icon, {0, 0.5f}, {20, 0}, {100, 100});
    item->icon = icon;
    engine::Text* name = Label("txtName", root, data.name, 48);
    // The width is 500 - 140 = 360, centred 60 right of the middle, so the text runs from 130 to
    // 490. That clears the icon, which ends at 120, and leaves 10 at the right edge.
    Rect(name)->SetLayout({0, 0.45f}, {1, 1}, {0.5f, 0.5f}, {60, 0}, {-140, 0});
    item->txtName = name;
    engine::Text* description = Label("txtDescription", root, data.description, 26);
    Rect(description)->SetLayout({0, 0}, {1, 0.45f}, {0.5f, 0.5f}, {60, 0}, {-140, 0});
    item->txtDescription = description;

    // The info must be complete before the function returns, because BuildHomePanel copies it into
    // the panel straight afterwards. Its homeItem points back at this card, so such a copy still
    // leads to the live item.
    item->_homePanel = panel;
    item->_homeInfo.gameType = data.gameType;
    item->_homeInfo.name = data.name;
    item->_homeInfo.description = data.description;
    item->_homeInfo.icon = "Knob";
    item->_homeInfo.color = data.color;
    item->_homeInfo.homeItem = item;
    item->_homeInfo.animationDelay = data.animationDelay;
    item->_homeInfo.animationDuration = data.animationDuration;
    // The choice is made once, while building; changing the data's playable flag later does not
    // rewire the button.
    if (data.playable)
        button->onClick.AddListener(item, [item] { item->OnSelect(); });
    else
        button->onClick.AddListener(item, [item] { item->CommingSoon(); });
    return item;
}

// Makes one on/off switch for the given setting. The component gets its graphics as a list of
// positions plus the knob to move, and the button's click only calls Switch() on it.
BtnSwitchOnOff* Switch(const char* name, engine::Transform* parent, SettingType type, float y) {
    engine::Button* button = engine::UIFactory::CreateButton(name, parent, {}, "UISprite");
    button->gameObject()->GetComponent<engine::Image>()->SetColor(Color::FromHex(0x1A2444FF));
    // The switch spans x 30 to 270. Its caption, placed by BuildSettingPanel at -170 and 300 wide,
    // ends at -20, so 50 lies between them.
    Place(button, {0.5f, 0.5f}, {150, y}, layout::kSwitchSize);
    engine::Transform* root = button->transform();
    auto* sw = button->gameObject()->AddComponent<BtnSwitchOnOff>();
    sw->_settingType = type;
    // Position 0 reads "ON": the channels start silent and each switch's start event turns its channel on.
    const struct {
        const char* bg;
        const char* tx;
        const char* text;
        Color color;
        float knobX;
    } positions[] = {{"bgOn", "txOn", "ON", Color::FromHex(0x4CAF50FF), layout::kKnobX},
                     {"bgOff", "txOff", "OFF", Color::FromHex(0x7A7F8CFF), -layout::kKnobX}};
    // The array's order becomes the index in info, so "on" must stay first and "off" second.
    for (const auto& p : positions) {
        engine::Image* bg = Decor(p.bg, root, "UISprite", p.color);
        Stretch(bg);
        engine::Text* tx = Label(p.tx, root, p.text, 36);
        Stretch(tx);
        // Shifts the text half the knob's distance to the other side, so the knob does not cover
        // it: "ON" goes to -32.5 while the knob is at 65, "OFF" to 32.5 while it is at -65.
        Rect(tx)->SetAnchoredPosition({-p.knobX / 2, 0});
        sw->info.push_back({bg->gameObject(), tx->gameObject(), {p.knobX, 0, 0}});
    }
    // Created after both backgrounds so that it is drawn over them, and placed where position 0
    // puts it.
    engine::Image* knob = Decor("hand", root, "Knob", Color::white());
    Place(knob, {0.5f, 0.5f}, {layout::kKnobX, 0}, layout::kKnobSize);
    sw->rectHand = knob->transform();
    button->onClick.AddListener(sw, [sw] { sw->Switch(); });
    return sw;
}

} // namespace

// The hub screen is the one panel here that does not start hidden.
void BuildHomePanel(UIManager& ui, engine::Transform* canvas) {
    engine::GameObject* go = HubUi::MakePanel("HomePanel", canvas, Style{UiOrder::kHub, false, false});
    auto* panel = go->AddComponent<HomePanel>();

    engine::GameObject* cards = engine::UIFactory::CreateObject("Cards", go->transform());
    // The height is 162.5 * 8 + 140 = 1440, room for nine cards. Centred 80 above the middle, the
    // column runs from 160 below the top of a 1920 screen to 320 above its bottom. Further cards
    // would run past the lower end, as nothing here scrolls.
    Place(cards->transform(), {1, 0.5f}, layout::kCardsOffset,
          {layout::kCardSize.x, layout::kCardStep * 8 + layout::kCardSize.y});
    const HomeData data = HomeData::Load();
    // The order of the loaded cards is their order from top to bottom.
    for (std::size_t i = 0; i < data.cards.size(); ++i) {
        HomeItem* item = Card(data.cards[i], static_cast<int>(i), cards->transform(), panel);
        panel->_homeItems.push_back(item);
        // Keyed by game type, so if two cards share a type the later info replaces the earlier
        // one, although both items stay in _homeItems.
        panel->_homeInfos[item->_homeInfo.gameType] = item->_homeInfo;
    }

    engine::Button* shop = SideButton("OnShop", go->transform(), "Shop", layout::kShopOffset);
    shop->onClick.AddListener(panel, [panel] { panel->OnShop(); });
    panel->_shopObject = shop->gameObject();

    // Settings and Ranking share this parent so the panel can switch them together, while the shop
    // button has a handle of its own.
    engine::GameObject* group = engine::UIFactory::CreateObject("Group", go->transform());
    Stretch(group->transform());
    SideButton("OnSetting", group->transform(), "Settings", layout::kSettingOffset)
        ->onClick.AddListener(panel, [panel] { panel->OnSetting(); });
    SideButton("OnLeaderBoard", group->transform(), "Ranking", layout::kLeaderBoardOffset)
        ->onClick.AddListener(panel, [panel] { panel->OnLeaderBoard(); });
    panel->_groupObject = group;
    ui.HomePanel = panel;
}

// The title, rows and buttons are children of the panel root, not of the card, so their offsets
// count from the screen's centre. Moving the card alone would leave them behind.
void BuildSettingPanel(UIManager& ui, engine::Transform* canvas) {
    engine::GameObject* go = HubUi::MakePanel("SettingPanel", canvas, Style{UiOrder::kScreen, true, true});
    auto* panel = go->AddComponent<SettingPanel>();
    engine::Image* card =
        engine::UIFactory::CreateImage("bg", go->transform(), "UISprite", Color::FromHex(0x2B3A67FF));
    Place(card, {0.5f, 0.5f}, {0, 0}, layout::kSettingCardSize);
    Place(Label("title", go->transform(), "Settings", 64), {0.5f, 0.5f}, {0, 360}, {600, 100});
    Place(Label("txSound", go->transform(), "Sound", 48), {0.5f, 0.5f}, {-170, 180}, {300, 100});
    // The caption and its switch are given the same y; keep the pairs equal when moving a row. The
    // returned switch can be ignored because it is already wired.
    Switch("Sound", go->transform(), SettingType::Sound, 180);
    Place(Label("txMusic", go->transform(), "Music", 48), {0.5f, 0.5f}, {-170, 20}, {300, 100});
    Switch("Music", go->transform(), SettingType::Music, 20);

    engine::Button* close = engine::UIFactory::CreateButton("Close", go->transform(), "X");
    // The button reaches 360 + 55 = 415 and 380 + 55 = 435, which is 15 inside the card's half
    // size of 430 by 450.
    Place(close, {0.5f, 0.5f}, {360, 380}, {110, 110});
    close->onClick.AddListener(panel, [panel] { panel->Close(); });
    engine::Button* home = engine::UIFactory::CreateButton("OnHome", go->transform(), "Home");
    Place(home, {0.5f, 0.5f}, {0, -300}, {420, 130});
    home->onClick.AddListener(panel, [panel] { panel->OnHome(); });
    ui.SettingPanel = panel;
}

void BuildLoadingInGame(UIManager& ui, engine::Transform* canvas) {
    engine::GameObject* go = HubUi::MakePanel("LoadingInGame", canvas, Style{UiOrder::kLoading, true, false});
    engine::Image* backdrop =
        engine::UIFactory::CreateImage("bg", go->transform(), "White", Color::FromHex(0x101522FF));
    Stretch(backdrop); // takes every touch while a mode loads
    Place(Label("title", go->transform(), "Loading...", 64), {0.5f, 0.5f}, {0, 120}, {700, 100});
    // The track has the size and place of the bar that follows and is created first, so it shows
    // wherever the bar is not yet filled.
    Place(Decor("barBack", go->transform(), "UISprite", Color::FromHex(0x2B3A67FF)), {0.5f, 0.5f}, {0, 0},
          layout::kBarSize);
    engine::Image* bar = Decor("loadingBar", go->transform(), "UISprite", Color::FromHex(0x7FD1FFFF));
    // The fill amount only affects an image of the Filled type. Left origin with horizontal fill
    // makes the bar grow from left to right, starting empty.
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar->SetFillOrigin(static_cast<int>(engine::Image::OriginHorizontal::Left));
    bar->SetFillAmount(0);
    Place(bar, {0.5f, 0.5f}, {0, 0}, layout::kBarSize);

    auto* loading = go->AddComponent<LoadingInGame>();
    // The component gets the filled image, not the track, since this is the one whose amount has
    // to change.
    loading->loadingBar = bar;
    loading->fillTime = 1.0f;
    ui.LoadingInGame = loading;
}

} // namespace shell
