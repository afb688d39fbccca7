// The chase's screens around the round: the monster roster (with its preview stage in the hub), the map
// selection and the results, under UI/Canvas; and the pictures they show.
#include "modes/chase/UI/ChaseModeLosePanel.h"
#include "modes/chase/UI/ChaseModeMapSelection.h"
#include "modes/chase/UI/ChaseModeMonsterPanel.h"
#include "modes/chase/content/ChaseSprites.h"
#include "modes/chase/content/MonsterColor.h"

#include "shell/content/SceneTable.h"
#include "shell/content/UiBuild.h"
#include "shell/manager/GameController.h"
#include "shell/manager/HubUi.h"
#include "shell/manager/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteRegistry.h"

#include <cmath>
#include <string>

namespace chase {
namespace {
using namespace shell::uibuild;
using engine::Color;
using engine::Vector2;

constexpr int kCards = 3;
// Cards 310 wide at a pitch of 340 leave gaps of 30.
constexpr float kCardSpacing = 340;
constexpr Vector2 kCardSize{310, 440};
constexpr int kStripCards = 8;
constexpr float kStripCardWidth = 300;
constexpr Vector2 kMapCardSize{440, 400};
constexpr float kPreviewSpacing = 1.8f; // metres between the three preview figures

// --- pictures

// A little standing figure (head, body, arms, legs) on a clear ground.
void PaintFigure(const std::string& name, Color color) {
    constexpr int n = 64;
    auto tex = std::make_shared<engine::Texture2D>(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float hx = x - 32.f, hy = y - 50.f;
            // A disc of radius 9 (81 is its square) around (32, 50), so it comes down to y 41,
            // just above the body's top row at 40. The arms and legs are mirrored about x 32: 13
            // to 19 on one side answers to 45 to 51 on the other.
            const bool head = hx * hx + hy * hy <= 81;
            const bool body = x >= 21 && x <= 43 && y >= 18 && y <= 40;
            const bool arms = y >= 26 && y <= 40 && ((x >= 13 && x <= 19) || (x >= 45 && x <= 51));
            const bool legs = y >= 2 && y < 18 && ((x >= 22 && x <= 30) || (x >= 34 && x <= 42));
            tex->SetPixel(x, y, head || body || arms || legs ? color : Color{0, 0, 0, 0});
        }
    // Comes after the last SetPixel, because Apply is what passes the written pixels on to the
    // picture that is drawn.
    tex->Apply();
    engine::SpriteRegistry::Register(name, engine::Sprite::Create(tex));
}

// A map seen from above: floor, walls round it and its inner walls.
void PaintMap(const std::string& name, Color floor, Color wall, bool shelves) {
    constexpr int w = 96, h = 64;
    auto tex = std::make_shared<engine::Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool edge = x < 3 || y < 3 || x >= w - 3 || y >= h - 3;
            // The shelves are bars 3 pixels high and 29 long, repeating every 16 rows and 48
            // columns: four rows of two on this 96 by 64 picture. The other pattern is two upright
            // walls with gaps in different rows: the first is open where y % 32 is 0 to 6, the
            // second where it is 26 to 31.
            const bool inner =
                shelves ? (y % 16 >= 7 && y % 16 <= 9 && x % 48 >= 10 && x % 48 <= 38)
                        : ((x >= 30 && x <= 32 && y % 32 > 6) || (x >= 64 && x <= 66 && y % 32 < 26));
            tex->SetPixel(x, y, edge || inner ? wall : floor);
        }
    tex->Apply();
    engine::SpriteRegistry::Register(name, engine::Sprite::Create(tex));
}

} // namespace

void PaintChaseSprites() {
    // One name stands for the whole set. Several panel builders call this in turn, and only the
    // first call paints.
    if (engine::SpriteRegistry::Find("chase_map_1")) return;
    // The cast relies on the monster types being numbered from 0 without gaps.
    for (int i = 0; i < shell::kMonsterTypeCount; ++i) {
        const auto type = static_cast<shell::MonsterType>(i);
        // The sprite's name is made from the enum value's own text, so renaming a value renames
        // its picture and any lookup by the old name stops finding it. The "_unknown" twin has the
        // same shape in dark grey.
        const std::string name = "monster_" + std::string(shell::EnumName(type));
        PaintFigure(name, MonsterColor(type));
        PaintFigure(name + "_unknown", Color{0.22f, 0.22f, 0.24f, 1});
    }
    PaintMap("chase_map_1", Color::FromHex(0x8A8F99FF), Color::FromHex(0x7A4E2DFF), true);
    PaintMap("chase_map_2", Color::FromHex(0xC9B99AFF), Color::FromHex(0x2F5DA8FF), false);
    engine::SpriteRegistry::Icon("chase_arrow", engine::IconShape::Triangle, Color{1, 0.2f, 0.15f, 1});
}

namespace {

// Created without a sprite, which is set later. Keeping the aspect means that a square figure in a
// 240 by 300 frame is drawn 240 by 240 and not stretched.
engine::Image* Picture(const char* name, engine::Transform* parent, Vector2 offset, Vector2 size) {
    engine::Image* img = Decor(name, parent, {}, Color::white());
    img->SetPreserveAspect(true);
    Place(img, {0.5f, 0.5f}, offset, size);
    return img;
}

// --- the roster

// The roster the hub's interface was last built with: its preview stage is built with the scene after it.
engine::Ref<ChaseModeMonsterPanel>& BuiltRoster() {
    // A local static is built on the first call, so it does not depend on the order in which
    // static objects are initialised.
    static engine::Ref<ChaseModeMonsterPanel> roster;
    return roster;
}

void BuildMonsterPanel(shell::UIManager& ui, engine::Transform* canvas) {
    PaintChaseSprites();
    engine::GameObject* go =
        shell::HubUi::MakePanel("chaseModeMonsterPanel", canvas, {shell::UiOrder::kScreen, true, true});
    auto* panel = go->AddComponent<ChaseModeMonsterPanel>();
    engine::Transform* t = go->transform();
    Label("title", t, "Your hunters", 80, {0, 720}, {900, 120});

    engine::GameObject* unknowns = engine::UIFactory::CreateObject("unknownItemHolder", t);
    Stretch(unknowns->GetComponent<engine::RectTransform>());
    engine::GameObject* reals = engine::UIFactory::CreateObject("monsterItemHolder", t);
    Stretch(reals->GetComponent<engine::RectTransform>());
    // The two holders carry cards at the same three places. Starting with the real ones off shows
    // the unknown cards first, and swapping the holders turns the cards over where they lie.
    reals->SetActive(false);
    panel->unknownItemHolder = unknowns;
    panel->monsterItemHolder = reals;
    for (int i = 0; i < kCards; ++i) {
        // For i of 0, 1 and 2 the x is -340, 0 and 340, so the row is centred on the panel.
        const Vector2 at{(i - 1) * kCardSpacing, 300};
        engine::Image* back = Card("Unknown", unknowns->transform(), kCardSize, Color::FromHex(0x1C2238FF));
        Place(back, {0.5f, 0.5f}, at, kCardSize);
        auto* unknown = back->gameObject()->AddComponent<ChasModeMonsterItemUnknown>();
        unknown->unKnownMonsterIcon = Picture("unKnownMonsterIcon", back->transform(), {0, 20}, {240, 300});
        panel->unknownsItem.emplace_back(unknown);

        engine::Image* card = Card("Card", reals->transform(), kCardSize);
        Place(card, {0.5f, 0.5f}, at, kCardSize);
        auto* item = card->gameObject()->AddComponent<ChaseModeMonsterItem>();
        item->monsterImg = Picture("monsterImg", card->transform(), {0, 70}, {220, 240});
        item->monsterName = Label("monsterName", card->transform(), "", 30, {0, -90}, {300, 60});
        item->rariTy = Label("rariTy", card->transform(), "", 36, {0, -145}, {300, 50});
        // The button is centred 270 below the card's middle and is 90 high, so its top is at -225,
        // just under the card's lower edge at -220. It is still a child of the card and hides with
        // it.
        ActionButton("ChangeMonster", card->transform(), "Change (ad)", {0, -270}, {280, 90}, item,
                     [item] { item->ChangeMonster(); });
        panel->monsterItems.emplace_back(item);
    }
    panel->_btnChangeAll = ActionButton("_btnChangeAll", t, "Change all (ad)", {-230, -300}, {400, 130},
                                        panel, [panel] { panel->Rerandomize(); });
    panel->_btnContinue = ActionButton("_btnContinue", t, "Continue", {230, -300}, {400, 130}, panel,
                                       [panel] { panel->Continue(); });
    PinnedButton("GoBackHome", t, "Back", {0, 1}, {110, -230}, {180, 120}, panel,
                 [panel] { panel->GoBackHome(); });
    panel->BindAnimationEvents();
    ui.chaseModeMonsterPanel = panel;
    // Kept for BuildRosterStage, which is given only a scene and has no other way to reach this
    // panel.
    BuiltRoster() = panel;
}

// The roster's 3D previews: three slots on the hub's preview stage, each with one figure per monster.
void BuildRosterStage(engine::Scene) {
    const auto controller = shell::GameController::Instance();
    ChaseModeMonsterPanel* panel = BuiltRoster().get();
    // Without the stage or the panel the previews are skipped and the error is logged; the
    // roster's cards do not depend on this function.
    if (!controller || !controller->BotHolder || !panel) {
        engine::Debug::LogError("The hub has no roster or no preview stage: the roster shows no figures");
        return;
    }
    for (int i = 0; i < kCards; ++i) {
        engine::GameObject* slot =
            engine::GameObject::Create("BotPreview", controller->BotHolder->transform());
        // The slots stand at x -1.8, 0 and 1.8 on the stage, in the same left-to-right order as
        // the cards.
        slot->transform()->SetLocalPosition({(i - 1) * kPreviewSpacing, 0, 0});
        auto* preview = slot->AddComponent<BotPreview>();
        for (int m = 0; m < shell::kMonsterTypeCount; ++m) {
            const auto type = static_cast<shell::MonsterType>(m);
            engine::GameObject* figure =
                engine::GameObject::Create(std::string(shell::EnumName(type)), slot->transform());
            figure->transform()->SetLocalRotation(engine::Euler(0, 180, 0));
            const Color color = MonsterColor(type);
            figure->AddComponent<engine::CharacterFigure>(
                engine::CharacterFigure::Colors{color, color, Color{0.15f, 0.15f, 0.15f, 1}});
            // Figures are appended in enum order, so the position in botPreview equals the value
            // of the monster type.
            preview->botPreview.emplace_back(figure);
        }
        // Called after the inner loop, when the slot's list of figures is complete.
        preview->MapPreviews();
        // The slots are added in card order, so preview i belongs with monsterItems[i].
        panel->botPreviews.emplace_back(preview);
    }
}

// --- the map selection

ChaseModeMapItem* MapCard(engine::GameObject* go, Vector2 size) {
    auto* item = go->AddComponent<ChaseModeMapItem>();
    // Children are drawn over their parent and under later siblings. When switched on, the glow
    // therefore covers the card's own face and sticks out by 10 on each side, while the picture
    // and the name, made after it, stay visible.
    engine::Image* glow = Decor("_highlightImage", go->transform(), "UISprite", Color::FromHex(0xFFD54FFF));
    Place(glow, {0.5f, 0.5f}, {0, 0}, {size.x + 20, size.y + 20});
    glow->gameObject()->SetActive(false);
    item->_highlightImage = glow->gameObject();
    // The sizes follow the card's. At 440 by 400 the picture's frame is 400 by 280 and spans y
    // -110 to 170; the name is centred at -155 and spans -185 to -125, so the two do not touch.
    item->_avt = Picture("_avt", go->transform(), {0, 30}, {size.x - 40, size.y - 120});
    item->_name = Label("_name", go->transform(), "", 44, {0, -size.y / 2 + 45}, {size.x, 60});
    return item;
}

void BuildMapSelection(shell::UIManager& ui, engine::Transform* canvas) {
    PaintChaseSprites();
    engine::GameObject* go =
        shell::HubUi::MakePanel("chaseModeMapSelection", canvas, {shell::UiOrder::kScreen, true, true});
    auto* panel = go->AddComponent<ChaseModeMapSelection>();
    engine::Transform* t = go->transform();
    Label("title", t, "Pick a map", 80, {0, 720}, {900, 120});

    engine::GameObject* fake = engine::UIFactory::CreateObject("FakeMapHolder", t);
    Stretch(fake->GetComponent<engine::RectTransform>());
    panel->FakeMapHolder = fake;
    engine::Image* view = Decor("scrollRect", fake->transform(), "UISprite", Color::FromHex(0x1A2444FF));
    Place(view, {0.5f, 0.5f}, {0, 150}, {900, kMapCardSize.y});
    // Clips the strip, which is 2400 long, to the 900 wide view.
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    scroll->horizontal = false; // the strip runs by itself
    // Unrestricted means that the scroll view does not pull the content back at its ends, so the
    // strip can be moved to any position.
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    scroll->viewport = Rect(view);
    engine::GameObject* content = engine::UIFactory::CreateObject("content", view->transform());
    auto* rect = content->GetComponent<engine::RectTransform>();
    // Anchored and pivoted at the view's left edge: at x 0 the first card is at the left, and a
    // negative x moves the strip leftwards. Its width is 8 cards of 300.
    rect->SetLayout({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {kStripCardWidth * kStripCards, 0});
    scroll->content = rect;
    panel->scrollRect = scroll;
    for (int i = 0; i < kStripCards; ++i) {
        engine::Image* card =
            Card("mapItem", content->transform(), {kStripCardWidth - 16, kMapCardSize.y - 16});
        // Each card is 16 narrower than its 300 step and starts 8 into it: the first covers 8 to
        // 292, the second starts at 308.
        Rect(card)->SetLayout({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {kStripCardWidth * i + 8, 0},
                              {kStripCardWidth - 16, kMapCardSize.y - 16});
        panel->fakeMapItems.emplace_back(
            MapCard(card->gameObject(), {kStripCardWidth - 16, kMapCardSize.y - 16}));
    }

    engine::GameObject* real = engine::UIFactory::CreateObject("RealMap", t);
    Stretch(real->GetComponent<engine::RectTransform>());
    // The real pair lies at the same height as the strip, so it stays off while the strip is on
    // show.
    real->SetActive(false);
    panel->RealMap = real;
    for (int i = 0; i < 2; ++i) {
        engine::Button* b =
            engine::UIFactory::CreateButton(i == 0 ? "_mapItem1" : "_mapItem2", real->transform());
        // Centres at -250 and 250 with cards 440 wide leave a gap of 60 in the middle.
        Place(b, {0.5f, 0.5f}, {(i == 0 ? -1.f : 1.f) * 250, 150}, kMapCardSize);
        ChaseModeMapItem* item = MapCard(b->gameObject(), kMapCardSize);
        // The item and the button are on the same object, so the captured pointer and the button
        // that uses it belong together.
        b->onClick.AddListener(item, [item] { item->Select(); });
        (i == 0 ? panel->_mapItem1 : panel->_mapItem2) = item;
    }
    // New pair and Play are wired by the panel when it starts.
    panel->_btnRerandomize = engine::UIFactory::CreateButton("_btnRerandomize", t, "New maps (ad)");
    Place(panel->_btnRerandomize.get(), {0.5f, 0.5f}, {-230, -300}, {400, 130});
    panel->_btnPlay = engine::UIFactory::CreateButton("_btnPlay", t, "Play");
    Place(panel->_btnPlay.get(), {0.5f, 0.5f}, {230, -300}, {400, 130});
    panel->_btnBack = PinnedButton("_btnBack", t, "Back", {0, 1}, {110, -230}, {180, 120}, panel,
                                   [panel] { panel->GoBackHome(); });
    panel->BindAnimationEvents();
    ui.chaseModeMapSelection = panel;
}

// --- the results

void BuildLosePanel(shell::UIManager& ui, engine::Transform* canvas) {
    PaintChaseSprites();
    engine::GameObject* go =
        shell::HubUi::MakePanel("chaseModeLosePanel", canvas, {shell::UiOrder::kEndPanel, true, true});
    auto* panel = go->AddComponent<ChaseModeLosePanel>();
    engine::Transform* t = go->transform();
    Card("card", t, {980, 1400});
    Label("title", t, "Caught!", 90, {0, 600}, {900, 120});
    panel->timePlayedText = Label("timePlayedText", t, "", 90, {0, 400}, {900, 240});

    engine::GameObject* bar = engine::UIFactory::CreateObject("ProgressBar", t);
    Place(bar->GetComponent<engine::RectTransform>(), {0.5f, 0.5f}, {0, 180}, {800, 70});
    // Made before the fill, so it is drawn behind it and shows wherever the bar is still empty.
    Stretch(Decor("back", bar->transform(), "UISprite", Color::FromHex(0x11172BFF)));
    engine::Image* fill = Decor("progressBar", bar->transform(), "White", Color::FromHex(0xFFC424FF));
    Stretch(fill);
    // The fill keeps its full 800 width and only the drawn share changes: an amount of 0.25 shows
    // the first 200. It starts at 0, so the bar is empty until the panel sets it.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    // Two members differ only in the case of the first letter: ProgressBar is the object holding
    // the whole bar, progressBar the image that fills.
    panel->ProgressBar = bar;
    panel->progressBar = fill;
    panel->timeToNextUnlockText = Label("timeToNextUnlockText", t, "", 48, {0, 90}, {800, 70});

    for (int i = 0; i < kCards; ++i) {
        engine::Image* card = Card("Milestone", t, {290, 400}, Color::FromHex(0x1C2238FF));
        // A pitch of 310 with cards 290 wide leaves gaps of 20. The row is 910 across and fits the
        // 980 wide card behind it.
        Place(card, {0.5f, 0.5f}, {(i - 1) * 310.f, -200}, {290, 400});
        auto* item = card->gameObject()->AddComponent<ChaseModeLosePanelItem>();
        item->img = Picture("img", card->transform(), {0, 70}, {200, 200});
        item->img->SetColor({1, 1, 1, 0}); // no picture until a monster is shown
        item->txName = Label("txName", card->transform(), "", 30, {0, -70}, {280, 50});
        item->txlvL = Label("txlvL", card->transform(), "", 32, {0, -120}, {280, 44});
        item->txDifficulty = Label("txDifficulty", card->transform(), "", 32, {0, -165}, {280, 44});
        panel->milestoneItems.emplace_back(item);
    }
    ActionButton("OnHome", t, "Home", {-230, -560}, {400, 130}, panel, [panel] { panel->OnHome(); });
    ActionButton("OnReplay", t, "Again", {230, -560}, {400, 130}, panel, [panel] { panel->OnReplay(); });
    panel->BindAnimationEvents();
    ui.chaseModeLosePanel = panel;
}

// The first three build interface panels; the last adds the preview stage to the "home" scene.
// BuildRosterStage needs the roster panel to exist by then, since it reads what BuildMonsterPanel
// stored. A registration that returns false keeps the ones after it from being tried.
const bool registered = shell::HubUi::Register("chaseModeLosePanel", BuildLosePanel) &&
                        shell::HubUi::Register("chaseModeMapSelection", BuildMapSelection) &&
                        shell::HubUi::Register("chaseModeMonsterPanel", BuildMonsterPanel) &&
                        shell::SceneTable::AddBuilder("home", BuildRosterStage);

} // namespace
} // namespace chase
