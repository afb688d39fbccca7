// The outfit shop: the preview frame at the top, the tab bar, one scroll view of cells per tab, the buy and
// equip buttons and the way back.
#include "shell/content/ShellPanelsUi.h"
#include "shell/content/UiBuild.h"
#include "shell/content/ShopLayout.h"

#include "shell/manager/HubUi.h"
#include "shell/ui/ShopItem.h"
#include "shell/ui/ShopPanel.h"
#include "shell/ui/ShopToggleGroup.h"

#include "engine/core/Templates.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace shell {
namespace {

using namespace uibuild;
using engine::Color;
using engine::Vector2;

// Reference pixels of the 1080 x 1920 screen, from the bottom.
constexpr Vector2 kCellSize{300, 300};
constexpr Vector2 kCellGap{30, 30};
constexpr int kColumns = 3;
constexpr float kTabsY = 1080; // centre of the tab bar
constexpr float kTabHeight = 110;
// The list ends 15 below the tab bar, whose lower edge is 1080 - 55 = 1025. Its bottom at 330
// leaves 40 above the buttons, which reach 220 + 70 = 290.
constexpr float kListTop = 1010; // the scroll views fill kListBottom .. kListTop
constexpr float kListBottom = 330;
constexpr float kButtonsY = 220;
constexpr Vector2 kButtonSize{420, 140};
constexpr Vector2 kScreen{1080, 1920};
// 0.6 * 1920 = 1152, the lower edge of the top band rather than of the window itself, which starts
// slightly higher at kFrameY.
constexpr float kFrameBottom = ShopLayout::kBandBottom * kScreen.y;

// A rectangle across the screen (with `inset` on both sides) between two heights.
void Band(engine::Component* c, float bottom, float top, float inset = 0) {
    // Anchored along the parent's bottom edge with the pivot at bottom centre, so `bottom` is the
    // position and the height is the difference. The width is relative to the parent: Band(view,
    // 330, 1010, 30) gives a delta of {-60, 680}, which is 1020 wide on a 1080 screen.
    Rect(c)->SetLayout({0, 0}, {1, 0}, {0.5f, 0}, {0, bottom}, {-2 * inset, top - bottom});
}

// A plate of the shop's backdrop between two corners (0..1 of the screen).
void Backdrop(engine::Transform* panel, Vector2 from, Vector2 to) {
    engine::Image* plate = engine::UIFactory::CreateImage("bg", panel, "White", Color::FromHex(0x141B33FF));
    // The corners become the anchors and the offsets are zero, so the plates keep meeting at the
    // same fractions of the screen at any aspect ratio.
    Rect(plate)->SetLayout(from, to, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

// `x` is measured from the screen's centre line. The action is a member function pointer, bound to
// the shop that also owns the listener.
engine::Button* BottomButton(const char* name, engine::Transform* parent, const char* label, float x,
                             ShopPanel* shop, void (ShopPanel::*action)()) {
    engine::Button* b = engine::UIFactory::CreateButton(name, parent, label);
    Rect(b)->SetLayout({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {x, kButtonsY}, kButtonSize);
    b->onClick.AddListener(shop, [shop, action] { (shop->*action)(); });
    return b;
}

// Builds one tab as a background holding the Toggle, with a checkmark and a label stretched over
// it. Tabs divide the bar evenly by anchors: with four types, index 1 would span 0.25 to 0.5 of
// the width. The -8 width delta then leaves 4 pixels free on each side.
engine::Toggle* Tab(AccessoryType type, engine::Transform* bar, engine::ToggleGroup* group, int index) {
    const float width = 1.f / kAccessoryTypeCount;
    engine::Image* bg = engine::UIFactory::CreateImage(std::string(EnumName(type)), bar, "UISprite",
                                                       Color::FromHex(0x2B3A67FF));
    Rect(bg)->SetLayout({width * static_cast<float>(index), 0}, {width * static_cast<float>(index + 1), 1},
                        {0.5f, 0.5f}, {0, 0}, {-8, 0});
    engine::Image* check =
        engine::UIFactory::CreateImage("Checkmark", bg->transform(), "UISprite", Color::FromHex(0x568BEBFF));
    // The checkmark and label ignore raycasts so that a tap reaches the background, which carries
    // the Toggle.
    check->raycastTarget = false;
    Stretch(check);
    engine::Text* label =
        engine::UIFactory::CreateText("Label", bg->transform(), std::string(EnumName(type)), 30);
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    Stretch(label);
    auto* toggle = bg->gameObject()->AddComponent<engine::Toggle>();
    toggle->targetGraphic = bg;
    toggle->graphic = check;
    toggle->SetGroup(group);
    // Turns the first tab on without raising a change event, since the shop and its tab bar are
    // still being filled at this point. It must agree with the list that BuildShopPanel shows
    // first.
    toggle->SetIsOnWithoutNotify(index == 0);
    return toggle;
}

// Builds the scroll view for one accessory type. The view's own rectangle is both mask and
// viewport, and the `Items` child is the content that moves inside it; no cells are created here.
engine::ScrollRect* TabList(AccessoryType type, engine::Transform* panel, bool shown) {
    engine::Image* view = engine::UIFactory::CreateImage(std::string(EnumName(type)), panel, "UISprite",
                                                         Color::FromHex(0x1A2444CC));
    Band(view, kListBottom, kListTop, 30);
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    engine::GameObject* items = engine::UIFactory::CreateObject("Items", view->transform());
    auto* content = items->GetComponent<engine::RectTransform>();
    // Pinned to the view's top edge with a top pivot, so the content grows downwards as rows are
    // added. Its height starts at zero and is left to the fitter below.
    content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* grid = items->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize(kCellSize);
    grid->SetSpacing(kCellGap);
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(kColumns);
    grid->SetPadding({45, 45, 30, 30});
    // Takes the height from the grid, which is what makes long lists scroll. Seven cells in three
    // columns need three rows, or 3 * 300 + 2 * 30 = 960 before padding, more than the view's 680.
    items->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->content = content;
    scroll->viewport = Rect(view);
    view->gameObject()->SetActive(shown);
    return scroll;
}

} // namespace

// Registers the cell under the same key that BuildShopPanel hands to the shop, so this has to run
// before a cell is spawned from it.
void RegisterShopTemplates() {
    engine::Templates::Register(kShopItemTemplate, [](engine::GameObject& root) {
        root.name = "ShopItem";
        root.AddComponent<engine::RectTransform>();
        auto* bg = root.AddComponent<engine::Image>();
        bg->SetSprite("UISprite");
        bg->SetColor(Color::FromHex(0x3A4A7AFF));
        auto* button = root.AddComponent<engine::Button>();
        auto* cell = root.AddComponent<ShopItem>();
        // The listener captures the cell itself and reads nothing now, so it may be added before
        // the cell's fields are assigned at the end of the builder.
        button->onClick.AddListener(cell, [cell] { cell->Select(); });

        engine::Image* icon = engine::UIFactory::CreateImage("icon", root.transform(), "UISprite");
        // The cell's images all ignore raycasts, leaving the root's button to receive the tap
        // wherever the cell is hit.
        icon->raycastTarget = false;
        Place(icon, {0.5f, 0.5f}, {0, 20}, {180, 180});
        engine::Image* lock =
            engine::UIFactory::CreateImage("icon_lock", root.transform(), "Knob", Color::FromHex(0x10101099));
        lock->raycastTarget = false;
        // Place uses the anchor as pivot too, so the lock's top right corner sits 40 in from the
        // cell's. In a 300 wide cell it covers x 200 to 260, and the mark in the opposite corner
        // covers 40 to 100.
        Place(lock, {1, 1}, {-40, -40}, {60, 60});
        engine::Image* using_ = engine::UIFactory::CreateImage("icon_using", root.transform(), "Checkmark",
                                                               Color::FromHex(0x4CAF50FF));
        using_->raycastTarget = false;
        Place(using_, {0, 1}, {40, -40}, {60, 60});
        engine::Image* frame =
            engine::UIFactory::CreateImage("select", root.transform(), "UIMask", Color::FromHex(0xFFC53D80));
        frame->raycastTarget = false;
        Stretch(frame);
        // Starts hidden, as a new cell is not selected.
        frame->gameObject()->SetActive(false);
        engine::Text* cups = Label("cupPoint", root.transform(), "+0", 40, {0, -110}, {280, 60});

        cell->icon = icon;
        cell->icon_lock = lock->gameObject();
        cell->icon_using = using_->gameObject();
        cell->select = frame->gameObject();
        cell->cupPoint = cups;
    });
}

ShopPanel* BuildShopPanel(engine::Transform* canvas) {
    engine::GameObject* go = HubUi::MakePanel("ShopPanel", canvas, HubUi::PanelStyle{UiOrder::kScreen, true});
    // Opaque all round the preview frame, which also takes the taps meant for the hub below it.
    Backdrop(go->transform(), {0, 0}, {1, ShopLayout::kFrameY});
    // The side plates run up to the screen's top and the last plate caps the gap between them.
    // Together with the lower plate they leave a window of x 0.278 to 0.5 and y 0.61 to 0.906,
    // without overlapping.
    Backdrop(go->transform(), {0, ShopLayout::kFrameY}, {ShopLayout::kFrameX, 1});
    Backdrop(go->transform(), {ShopLayout::kFrameX + ShopLayout::kFrameW, ShopLayout::kFrameY}, {1, 1});
    Backdrop(go->transform(), {ShopLayout::kFrameX, ShopLayout::kFrameY + ShopLayout::kFrameH},
             {ShopLayout::kFrameX + ShopLayout::kFrameW, 1});
    // Invisible through its zero alpha but, unlike the decorations, it keeps its raycastTarget.
    // Its rectangle matches the window exactly, so change both through ShopLayout.
    engine::Image* frame =
        engine::UIFactory::CreateImage("PreviewFrame", go->transform(), "UISprite", Color(0, 0, 0, 0));
    Rect(frame)->SetLayout(
        {ShopLayout::kFrameX, ShopLayout::kFrameY},
        {ShopLayout::kFrameX + ShopLayout::kFrameW, ShopLayout::kFrameY + ShopLayout::kFrameH}, {0.5f, 0.5f},
        {0, 0}, {0, 0});

    // Added before the tabs and buttons because the tab bar and the listeners need its pointer.
    auto* shop = go->AddComponent<ShopPanel>();
    shop->_shopItemTemplate = kShopItemTemplate;

    engine::GameObject* tabs = engine::UIFactory::CreateObject("Tabs", go->transform());
    Band(tabs->GetComponent<engine::RectTransform>(), kTabsY - kTabHeight / 2, kTabsY + kTabHeight / 2, 20);
    auto* group = tabs->AddComponent<engine::ToggleGroup>();
    auto* bar = tabs->AddComponent<ShopToggleGroup>();
    bar->_shopPanel = shop;
    // The cast relies on the accessory types being numbered from 0 without gaps. One index sets
    // the tab's place, the tab that starts on and the list that starts visible, so tab and list
    // stay paired by type.
    for (int t = 0; t < kAccessoryTypeCount; ++t) {
        const auto type = static_cast<AccessoryType>(t);
        ShopToggleGroup::ToggleUnit unit;
        unit.AccessoryType = type;
        unit.toggle = Tab(type, tabs->transform(), group, t);
        bar->_toggles.push_back(unit);
        shop->shopItems[type].scrollRect = TabList(type, go->transform(), t == 0);
    }

    // The three action buttons share one position, so at most one should be active at a time; all
    // start hidden below. This one has an empty caption because txGold is laid over it to show the
    // price.
    shop->btnBuyGold = BottomButton("btnBuyGold", go->transform(), "", 200, shop, &ShopPanel::BuyGoldButton);
    shop->txGold = Label("txGold", shop->btnBuyGold->transform(), "0", 56, {0, 0}, kButtonSize);
    shop->txGold->SetColor(Color::FromHex(0x1A2444FF));
    shop->btnBuyReward =
        BottomButton("btnBuyReward", go->transform(), "Watch ad", 200, shop, &ShopPanel::BuyRewardButton);
    shop->btnEquip = BottomButton("btnEquip", go->transform(), "Equip", 200, shop, &ShopPanel::OnEquip);
    for (engine::Button* b : {shop->btnBuyGold.get(), shop->btnBuyReward.get(), shop->btnEquip.get()})
        b->gameObject()->SetActive(false);
    engine::Button* back = engine::UIFactory::CreateButton("BackButton", go->transform(), "Back");
    // Pinned by its left edge, it covers x 40 to 260. The action buttons, centred at 540 + 200 =
    // 740, begin at 530 and stay clear of it.
    Rect(back)->SetLayout({0, 0}, {0, 0}, {0, 0.5f}, {40, kButtonsY}, {220, 120});
    back->onClick.AddListener(shop, [shop] { shop->BackButton(); });

    engine::Image* cup =
        engine::UIFactory::CreateImage("cupFake", go->transform(), "Knob", Color::FromHex(0x7FD1FFFF));
    cup->raycastTarget = false;
    // Centred at x 540 + 380 = 920 and y 1152 + 420 = 1572, to the right of the preview window,
    // which ends at x 540.
    Rect(cup)->SetLayout({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {380, kFrameBottom + 420}, {200, 200});
    cup->gameObject()->SetActive(false);
    shop->cupFake = cup->gameObject();
    shop->totalCup = Label("totalCup", go->transform(), "0/0", 48, {0, 0}, {400, 80});
    // Replaces the centred layout that Label applied: the text box now keeps its right edge 40
    // from the screen's right, centred at height 1182.
    Rect(shop->totalCup.get())->SetLayout({1, 0}, {1, 0}, {1, 0.5f}, {-40, kFrameBottom + 30}, {400, 80});
    return shop;
}

} // namespace shell
