// The haven's part of the persistent interface: the HUD, the hot bar, the furniture shop with its 67
// entries, the move-and-select hint and the crosshair, each registered with the hub's interface builders.
#include "modes/Rezuv_Haven/content/HavenTemplates.h"
#include "modes/Rezuv_Haven/data/RawDataItemData.h"
#include "modes/Rezuv_Haven/ui/IGRezuvHavenPanel.h"
#include "modes/Rezuv_Haven/ui/Item.h"
#include "modes/Rezuv_Haven/ui/ItemSelectController.h"
#include "modes/Rezuv_Haven/ui/ItemShopController.h"
#include "modes/Rezuv_Haven/ui/ShopItemRezuvHavenPanel.h"

#include "shell/content/UiBuild.h"
#include "shell/manager/HubUi.h"
#include "shell/manager/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

#include <array>

namespace Rezuv_Haven {
namespace {

using namespace shell::uibuild;
using engine::Vector2;
using shell::Interior;

// Anchors are fractions of the parent, with y pointing up, so offsets from a top anchor are
// negative and offsets from a right anchor are negative in x.
constexpr Vector2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottomRight{1, 0}, kCentre{0.5f, 0.5f}, kTop{0.5f, 1};
constexpr Vector2 kButton{200, 130};
constexpr Vector2 kRound{170, 170};
constexpr float kTopRowY = -170; // below the banner, which the haven moves to the top
constexpr float kHotBarY = -340; // below the top row of buttons
constexpr Vector2 kSlot{140, 140};
constexpr float kSlotGap = 16;
// The hot bar's slots after the empty hand.
constexpr std::array<Interior, 5> kStartKinds{Interior::table_1, Interior::chair_1, Interior::bed_1,
                                              Interior::bedroom_cabinet_1, Interior::kitchen_1};
// The shop stands below the hot bar, which stays in reach while it is open.
constexpr float kShopHeight = 1430;
// Seven cells of 148 with six gaps of 4 come to 1060, exactly the width of the list in BuildShop.
// A change to the columns or the cell width has to keep that sum.
constexpr int kShopColumns = 7;
constexpr Vector2 kCell{148, 106};

// canvas/<name> stretched over the screen on a canvas of its own, starting inactive.
engine::GameObject* Layer(const char* name, engine::Transform* canvas) {
    // A nested canvas with its own sorting needs its own raycaster, or the buttons on it get no
    // clicks. The object is switched off last and is returned inactive, so callers add their
    // components while it is off.
    engine::GameObject* go = engine::UIFactory::CreateObject(name, canvas);
    Stretch(go->GetComponent<engine::RectTransform>());
    auto* c = go->AddComponent<engine::Canvas>();
    c->SetOverrideSorting(true);
    c->SetSortingOrder(shell::UiOrder::kModeHud);
    go->AddComponent<engine::GraphicRaycaster>();
    go->SetActive(false);
    return go;
}

// Wraps PinnedButton for callers that keep the game object and not the button. `owner` is handed
// on with the callback; callers pass the component that the callback works on.
template <class Fn>
engine::GameObject* HudButton(const char* name, engine::Transform* parent, const char* label, Vector2 anchor,
                              Vector2 offset, Vector2 size, engine::Object* owner, Fn onClick) {
    return PinnedButton(name, parent, label, anchor, offset, size, owner, std::move(onClick))->gameObject();
}

// --- HUD

void BuildHud(shell::UIManager& ui, engine::Transform* canvas) {
    engine::GameObject* go = shell::HubUi::MakePanel("igRezuvHavenPanel", canvas,
                                                     shell::HubUi::PanelStyle{shell::UiOrder::kModeHud});
    auto* p = go->AddComponent<IGRezuvHavenPanel>();
    engine::Transform* t = go->transform();
    // Turns a member function of the panel into a callback without arguments. Panel pointer and
    // function pointer are copied into the closure, so it does not depend on this function's
    // locals.
    const auto on = [p](auto fn) { return [p, fn] { (p->*fn)(); }; };

    engine::GameObject* home =
        HudButton("OnHome", t, "Menu", kTopLeft, {30, kTopRowY}, kButton, p, on(&IGRezuvHavenPanel::OnHome));
    // The three buttons on the right are 200 wide and step by 220, at -30, -250 and -470, which
    // leaves 20 between them.
    engine::GameObject* board = HudButton("ShowLeaderBoard", t, "Ranks", kTopRight, {-30, kTopRowY}, kButton,
                                          p, on(&IGRezuvHavenPanel::ShowLeaderBoard));
    engine::GameObject* outfit = HudButton("OpenShop", t, "Outfits", kTopRight, {-250, kTopRowY}, kButton, p,
                                           on(&IGRezuvHavenPanel::OpenShop));
    // The hot bar is looked up at the time of the click, because it is made by another builder and
    // need not exist yet when this one runs. If the cast gives null, the click does nothing.
    engine::GameObject* furniture =
        HudButton("OpenShopItem", t, "Furniture", kTopRight, {-470, kTopRowY}, kButton, p, [] {
            if (ItemSelectController* bar = dynamic_cast<ItemSelectController*>(
                    shell::UIManager::Instance()->itemSelectController.get()))
                bar->OpenShopItem();
        });

    // Both camera buttons hang under one object, so the panel can show or hide them together
    // through `camSetting`.
    engine::GameObject* camSetting = engine::UIFactory::CreateObject("camSetting", t);
    Place(camSetting->GetComponent<engine::RectTransform>(), kBottomRight, {-30, 760}, {200, 300});
    HudButton("SetCamForT", camSetting->transform(), "1st/3rd", kTop, {0, 0}, {200, 130}, p,
              on(&IGRezuvHavenPanel::SetCamForT));
    HudButton("SetCamTopDown", camSetting->transform(), "Top", kTop, {0, -160}, {200, 130}, p,
              on(&IGRezuvHavenPanel::SetCamTopDown));
    p->camSetting = camSetting;

    p->btnJump = HudButton("btnJump", t, "Jump", kBottomRight, {-40, 200}, kRound, p,
                           on(&IGRezuvHavenPanel::PlayerJump));
    // `btnUse` and `img_LockUse` share one spot. The button starts hidden, so the faint disc is
    // what shows there at first.
    p->btnUse =
        HudButton("btnUse", t, "Use", kBottomRight, {-40, 400}, kRound, p, on(&IGRezuvHavenPanel::ClickItem));
    p->btnUse->SetActive(false);
    engine::Image* lock = Decor("img_LockUse", t, "Knob", engine::Color(1, 1, 1, 0.25f));
    Place(lock, kBottomRight, {-40, 400}, kRound);
    p->img_LockUse = lock->gameObject();
    // `btnWingReward` and `btnWingMove` also share a place. Only the first is active at the start;
    // leaving both on would stack two buttons.
    p->btnWingReward = HudButton("btnWingReward", t, "Wings (ad)", kBottomRight, {-40, 590}, kRound, p,
                                 on(&IGRezuvHavenPanel::UseWing));
    p->btnWingMove = HudButton("btnWingMove", t, "Fly", kBottomRight, {-40, 590}, kRound, p,
                               on(&IGRezuvHavenPanel::SetWing));
    p->btnWingMove->SetActive(false);
    p->buildItem = HudButton("buildItem", t, "Build", kBottomRight, {-240, 200}, kRound, p,
                             on(&IGRezuvHavenPanel::BuildItem));
    p->buildItem->SetActive(false);
    engine::GameObject* rotate = HudButton("RotateItem", t, "Rotate", kBottomRight, {-240, 400}, kRound, p,
                                           on(&IGRezuvHavenPanel::RotateItem));

    // The stick's own hint; the stick itself is the shell's.
    engine::Text* move = Label("btnMove", t, "Move", 40, {0, 0}, {300, 60});
    // Label puts the text relative to the middle of the panel; this call pins it to the bottom
    // left corner instead.
    Place(move, {0, 0}, {120, 920}, {300, 60});
    p->btnMove = move->gameObject();
    // Not used by the game, kept for the panel's fields.
    for (auto [name, field] : {std::pair{"btnClick", &IGRezuvHavenPanel::btnClick},
                               std::pair{"btn_ChangeCamType", &IGRezuvHavenPanel::btn_ChangeCamType},
                               std::pair{"btn_ViewMap", &IGRezuvHavenPanel::btn_ViewMap}}) {
        // An empty, inactive object keeps each of these fields from being null without drawing
        // anything.
        engine::GameObject* unused = engine::UIFactory::CreateObject(name, t);
        unused->SetActive(false);
        p->*field = unused;
    }
    // The list holds the controls that are active from the start, other than the lock image and
    // the wing button. Those two, `btnUse`, `btnWingMove` and `buildItem` are reached through
    // fields of their own and must stay out if the list is switched as a whole, since they share
    // places or start hidden.
    p->listObject = {home, board, outfit, furniture, camSetting, p->btnJump, rotate, p->btnMove};
    // The builders of the hot bar, the hint and the crosshair find the HUD through this pointer.
    ui.igRezuvHavenPanel = p;
}

// --- hot bar

Item* HotBarSlot(engine::Transform* bar, int position, Interior kind, const RawDataItemData& table) {
    // Makes one slot: the plate is both background and click area, the Item on it holds the kind
    // with its prices, and the child images and text are wired into the Item's fields. Position 0
    // is the empty hand.
    engine::Image* plate = engine::UIFactory::CreateImage("Slot" + std::to_string(position), bar, "UISprite",
                                                          engine::Color::FromHex(0x2B3A67D0));
    // Slots are 156 apart and 2.5 is the middle of positions 0 to 5, so the centres run from -390
    // to 390. The constant fits six slots and has to change with the length of kStartKinds.
    const float x = (static_cast<float>(position) - 2.5f) * (kSlot.x + kSlotGap);
    Place(plate, kTop, {x, kHotBarY}, kSlot);
    auto* slot = plate->gameObject()->AddComponent<Item>();
    slot->idItem = position;
    slot->itemSelectType = position == 0 ? ItemSelectType::emty : ItemSelectType::selectItem;
    slot->interior = kind;
    // A kind without a row in the table keeps the Item's default id and prices. The values are
    // copied, so the slot does not need the table afterwards.
    if (const RawDataItem* row = table.Find(static_cast<int>(kind))) {
        slot->idItemShop = row->Id;
        slot->gold = row->Gold;
        slot->Cup = row->Cup;
    }
    // The frame is 14 larger than the plate and shows 7 on every side. It is created before the
    // picture, so the picture is drawn over it, and it stays off until the slot is selected.
    engine::Image* frame =
        Decor("selectItem", plate->transform(), "UISprite", engine::Color::FromHex(0xFFD54F90));
    Place(frame, kCentre, {0, 0}, kSlot + Vector2(14, 14));
    frame->gameObject()->SetActive(false);
    slot->selectItem = frame->gameObject();
    // For the empty hand the kind is None, whose colour is the half-transparent white of the
    // marker.
    engine::Image* picture = Decor("imgPreview", plate->transform(), "UISprite", FurnitureColor(kind));
    Place(picture, kCentre, {0, 8}, {96, 96});
    slot->imgPreview = picture;
    slot->txtQuantity = Label("txtQuantity", plate->transform(), "", 36, {40, -48}, {60, 44});
    engine::Button* button = plate->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = plate;
    button->onClick.AddListener(slot, [slot] { slot->GetItemIndex(); });
    return slot;
}

void BuildHotBar(shell::UIManager& ui, engine::Transform* canvas) {
    engine::GameObject* go = Layer("itemSelectController", canvas);
    auto* bar = go->AddComponent<ItemSelectController>();
    const RawDataItemData table = RawDataItemData::Load();
    // The empty hand goes in first and the start kinds follow, so each slot's index in `listItem`
    // equals its `idItem`.
    bar->listItem.push_back(HotBarSlot(go->transform(), 0, Interior::None, table));
    for (std::size_t i = 0; i < kStartKinds.size(); ++i)
        bar->listItem.push_back(HotBarSlot(go->transform(), static_cast<int>(i) + 1, kStartKinds[i], table));
    ui.itemSelectController = bar;
    // The bar can be linked only if BuildHud has already run. Otherwise the cast gives null, and
    // the bar exists without being known to the HUD or listed among its companions.
    if (auto* hud = dynamic_cast<IGRezuvHavenPanel*>(ui.igRezuvHavenPanel.get())) {
        hud->itemSelectController = bar;
        hud->companions.push_back(go);
    }
}

// --- furniture shop

Item* ShopEntry(engine::Transform* list, const RawDataItem& row, int index) {
    const int column = index % kShopColumns, line = index / kShopColumns;
    engine::Image* cell = engine::UIFactory::CreateImage(std::string(shell::EnumName(row.Interior)), list,
                                                         "UISprite", engine::Color::FromHex(0x3A4A7AFF));
    // The background takes no pointer hits, so only the Buy and Use buttons of an entry react.
    cell->raycastTarget = false;
    // Columns are centred on the middle one: column 0 is at -3 * 152 = -456, column 3 at 0 and
    // column 6 at 456.
    const float x = (static_cast<float>(column) - (kShopColumns - 1) / 2.f) * (kCell.x + 4);
    Place(cell, kTop, {x, -static_cast<float>(line) * (kCell.y + 4)}, kCell);
    auto* entry = cell->gameObject()->AddComponent<Item>();
    engine::Transform* t = cell->transform();
    engine::Image* picture = Decor("imgPreview", t, "UISprite", FurnitureColor(row.Interior));
    Place(picture, {0, 1}, {6, -6}, {44, 44});
    entry->imgPreview = picture;
    Label("name", t, std::string(shell::EnumName(row.Interior)), 18, {24, 30}, {96, 30});
    entry->txtQuantity = Label("txtQuantity", t, "", 26, {-48, -2}, {44, 30});
    entry->txtCup = Label("txtCup", t, "", 22, {20, -2}, {60, 30});
    ActionButton("SetItemToBuy", t, "Buy", {-37, -34}, {70, 36}, entry, [entry] { entry->SetItemToBuy(); });
    ActionButton("SetItemIndex", t, "Use", {37, -34}, {70, 36}, entry, [entry] { entry->SetItemIndex(); });
    // Called last, when the picture and both texts are already set on the entry, so it can fill
    // them from the row.
    entry->SetInfo(row);
    return entry;
}

void BuildShop(shell::UIManager& ui, engine::Transform* canvas) {
    engine::GameObject* go = shell::HubUi::MakePanel("shopItemRezuvHavenPanel", canvas,
                                                     shell::HubUi::PanelStyle{shell::UiOrder::kScreen});
    // Replaces the panel's layout with a fixed one along the bottom edge, which leaves the top of
    // the screen to the hot bar.
    Place(go->GetComponent<engine::RectTransform>(), {0.5f, 0}, {0, 0}, {1080, kShopHeight});
    engine::Image* back = engine::UIFactory::CreateImage("background", go->transform(), "UISprite",
                                                         engine::Color::FromHex(0x1E2A4FF0));
    Stretch(back);
    auto* p = go->AddComponent<ShopItemRezuvHavenPanel>();
    engine::Transform* t = go->transform();
    Label("title", t, "Furniture", 56, {0, kShopHeight / 2 - 60}, {500, 80});
    HudButton("BackShop", t, "Back", kTopLeft, {20, -20}, {180, 90}, p, [p] { p->BackShop(); });
    HudButton("Close", t, "X", kTopRight, {-20, -20}, {110, 90}, p, [p] { p->Close(); });

    engine::GameObject* preview = engine::UIFactory::CreateObject("objPreview", t);
    // From the top of the panel, the preview takes 120 to 290 and the list 310 to 1410, inside the
    // height of 1430. Making one of them taller means moving the other.
    Place(preview->GetComponent<engine::RectTransform>(), kTop, {0, -120}, {900, 170});
    p->objPreview = preview;
    p->imgPreviewItem = Decor("imgPreviewItem", preview->transform(), "UISprite", engine::Color::white());
    Place(p->imgPreviewItem.get(), {0, 0.5f}, {20, 0}, {150, 150});
    p->txtCoin = Label("txtCoin", preview->transform(), "", 56, {-40, 0}, {300, 90});
    engine::Button* buy = engine::UIFactory::CreateButton("imgBuy", preview->transform(), "Buy");
    Place(buy, {1, 0.5f}, {-20, 0}, {260, 120});
    buy->onClick.AddListener(p, [p] { p->BuyItem(); });
    // The panel keeps the button's own image, so changing `imgBuy` changes the look of the button
    // itself.
    p->imgBuy = buy->gameObject()->GetComponent<engine::Image>();
    // The preview has no item yet, so it starts hidden.
    preview->SetActive(false);

    engine::GameObject* listObject = engine::UIFactory::CreateObject("itemShopController", t);
    Place(listObject->GetComponent<engine::RectTransform>(), kTop, {0, -310}, {1060, 1100});
    // Inactive while the entries are made: the list reads their stored counts when it wakes.
    listObject->SetActive(false);
    auto* list = listObject->AddComponent<ItemShopController>();
    // The table is stored in the component and the loops below read it from there, so the rows the
    // entries are made from are the ones the list keeps.
    list->rawDataItemData = RawDataItemData::Load();
    list->transParent = listObject->transform();
    // `itemSprites` and `itemShop` are both filled in row order, so one index names the same
    // furniture in the table and in both lists. Skipping a row in only one loop would shift the
    // colours against the entries.
    for (const RawDataItem& row : list->rawDataItemData.rawDataItems)
        list->itemSprites.push_back(FurnitureColor(row.Interior));
    int index = 0;
    for (const RawDataItem& row : list->rawDataItemData.rawDataItems)
        list->itemShop.push_back(ShopEntry(listObject->transform(), row, index++));
    // Switched on only after both lists are full, since waking earlier would find entries missing.
    listObject->SetActive(true);
    ui.shopItemRezuvHavenPanel = p;
    ui.itemShopController = list;
}

// --- beside the HUD

void BuildMoveAndSelect(shell::UIManager& ui, engine::Transform* canvas) {
    engine::GameObject* go = Layer("MoveAndSelect", canvas);
    engine::Text* hint =
        Label("hint", go->transform(), "Look at the ground to place furniture", 30, {0, 0}, {700, 50});
    // The hot bar's slots reach from 340 to 480 below the top, and at 500 the hint sits 20 under
    // them.
    Place(hint, kTop, {0, kHotBarY - 160}, {700, 50});
    ui.MoveAndSelect = go;
    // As with the hot bar, the HUD must exist by now for the hint to be linked. The panel gets it
    // twice: in a field of its own and among the companions.
    if (auto* hud = dynamic_cast<IGRezuvHavenPanel*>(ui.igRezuvHavenPanel.get())) {
        hud->btnMoveAndSelect = go;
        hud->companions.push_back(go);
    }
}

// The crosshair marks the exact middle of the screen. It is handed to the HUD only as a companion,
// without a field of its own, and again only if the HUD is already built.
void BuildRaycastTarget(shell::UIManager& ui, engine::Transform* canvas) {
    engine::GameObject* go = Layer("RaycastTarget", canvas);
    engine::Image* cross = Decor("crosshair", go->transform(), "Knob", engine::Color(1, 1, 1, 0.8f));
    Place(cross, kCentre, {0, 0}, {36, 36});
    ui.RaycastTarget = go;
    if (auto* hud = dynamic_cast<IGRezuvHavenPanel*>(ui.igRezuvHavenPanel.get()))
        hud->companions.push_back(go);
}

} // namespace

// Runs during static initialisation. The chain stops at the first Register that returns false, and
// the builders after it are then not registered. The HUD comes first because three of the others
// look it up; keep it ahead of them.
static const bool registered = shell::HubUi::Register("igRezuvHavenPanel", BuildHud) &&
                               shell::HubUi::Register("shopItemRezuvHavenPanel", BuildShop) &&
                               shell::HubUi::Register("itemSelectController", BuildHotBar) &&
                               shell::HubUi::Register("MoveAndSelect", BuildMoveAndSelect) &&
                               shell::HubUi::Register("RaycastTarget", BuildRaycastTarget);

} // namespace Rezuv_Haven
