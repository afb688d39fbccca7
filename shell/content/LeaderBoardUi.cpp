/*
 * Builds the leaderboard: a row template, and a panel that holds a compact list, a full list and
 * one loose row outside both. The two lists come from the same helper, which returns the scroll
 * view, content and layout that the panel stores in two parallel sets of fields. A
 * LeaderBoardManager on the same object gets the two list roots, and it and the panel point at
 * each other. The template must be registered before the panel is built, because the loose row is
 * instantiated from it right away.
 */
#include "shell/content/HubScreens.h"

#include "shell/content/UiBuild.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/HubUi.h"
#include "shell/manager/UIManager.h"
#include "shell/ui/LeaderBoardItem.h"
#include "shell/ui/LeaderBoardManager.h"
#include "shell/ui/LeaderBoardPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace shell {
namespace {

using engine::Color;
using engine::Vector2;
using uibuild::Decor;
using uibuild::Place;
using uibuild::Rect;
using uibuild::Stretch;

// Reference pixels. The compact list sits low, under the win screen's buttons; the full list fills most
// of the screen.
namespace layout {
// With the spacing of 10, each row takes 130 of a list's height.
constexpr float kRowHeight = 120;
constexpr int kPadding = 20;
constexpr float kSpacing = 10;
// After the top padding of 20, four rows end at 20 + 4 * 130 - 10 = 530. The fifth runs from 540
// to 660 and is cut at 640, which hints that the list scrolls.
constexpr Vector2 kCompactSize{900, 640};
constexpr Vector2 kCompactOffset{0, -560};
constexpr Vector2 kFullCardSize{960, 1500};
constexpr Vector2 kFullListSize{900, 1260};
// The list spans from 560 down to -700 within the card's 750 to -750. The title's box, centred at
// 670 and 100 high, ends at 620 and so stays 60 clear of it.
constexpr Vector2 kFullListOffset{0, -70};
constexpr Vector2 kCloseOffset{420, 690};
} // namespace layout

// The text starts empty; rows get theirs when they are filled with an entry, and the panel's title
// is set by its builder.
engine::Text* RowText(const char* name, engine::Transform* parent, int size, engine::TextAnchor alignment) {
    engine::Text* tx = engine::UIFactory::CreateText(name, parent, "", size);
    tx->alignment = alignment;
    tx->SetColor(Color::white());
    tx->raycastTarget = false;
    return tx;
}

// A row: the player's marker behind, then rank or medal, flag, name and cups from left to right. Its
// graphics take no touches, so a drag anywhere on the list scrolls it.
void BuildRow(engine::GameObject& root) {
    root.name = "LeaderBoardItem";
    auto* rect = root.AddComponent<engine::RectTransform>();
    // The height has to be set on the row itself, because the lists' layout groups are told not to
    // control it.
    rect->SetSizeDelta({0, layout::kRowHeight});
    auto* bg = root.AddComponent<engine::Image>();
    bg->SetSprite("UISprite");
    bg->SetColor(Color::FromHex(0x1A2444FF));
    bg->raycastTarget = false;
    engine::Transform* t = root.transform();
    auto* item = root.AddComponent<LeaderBoardItem>();
    item->rect = rect;
    // Created first so that the rest of the row is drawn over it. Its alpha of 0x66 is 102 / 255 =
    // 0.4, so the row's own background shows through.
    engine::Image* marker = Decor("playerIndicator", t, "UISprite", Color::FromHex(0xFFC53D66));
    Stretch(marker);
    item->playerIndicator = marker;
    const Color medals[] = {Color::FromHex(0xFFC53DFF), Color::FromHex(0xC9D1D9FF),
                            Color::FromHex(0xCD7F32FF)};
    // Pointers to the item's three fields let one loop fill them. The colours, slots and names are
    // matched by index, so their order must stay the same.
    engine::Ref<engine::Image>* slots[] = {&item->Rank1Image, &item->Rank2Image, &item->Rank3Image};
    const char* names[] = {"Rank1Image", "Rank2Image", "Rank3Image"};
    for (int i = 0; i < 3; ++i) {
        engine::Image* medal = Decor(names[i], t, "Knob", medals[i]);
        // The medals lie on one spot, centred at x 30 + 40 = 70, and the rank number below has the
        // same centre at 10 + 60. Only one of the four should be visible in a row.
        Place(medal, {0, 0.5f}, {30, 0}, {80, 80});
        *slots[i] = medal;
    }
    engine::Text* rank = RowText("rankText", t, 44, engine::TextAnchor::MiddleCenter);
    Place(rank, {0, 0.5f}, {10, 0}, {120, 100});
    item->rankText = rank;
    // Made without a sprite, as the country is not known until the row is filled.
    engine::Image* flag = Decor("nationImage", t, {}, Color::white());
    Place(flag, {0, 0.5f}, {150, 0}, {90, 60});
    item->nationImage = flag;
    engine::Text* name = RowText("nameText", t, 42, engine::TextAnchor::MiddleLeft);
    Place(name, {0, 0.5f}, {260, 0}, {420, 100});
    item->nameText = name;
    engine::Text* cups = RowText("cupPointText", t, 42, engine::TextAnchor::MiddleRight);
    Place(cups, {1, 0.5f}, {-30, 0}, {200, 100});
    item->cupPointText = cups;
}

// The parts of one list that the panel needs for filling and scrolling it. The pointers do not own
// the objects.
struct ListView {
    engine::ScrollRect* scroll;
    engine::RectTransform* content;
    engine::VerticalLayoutGroup* layout;
};

// root/scroll: a scroll view whose content column the layout fills with 120-high rows.
ListView List(engine::Transform* root, Vector2 size, Vector2 offset) {
    engine::Image* view =
        engine::UIFactory::CreateImage("scroll", root, "UISprite", Color::FromHex(0x0E1530FF));
    Place(view, {0.5f, 0.5f}, offset, size);
    // Clips the rows to the view; without it, rows scrolled out would be drawn over the rest of
    // the panel.
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->viewport = Rect(view);
    engine::GameObject* content = engine::UIFactory::CreateObject("Content", view->transform());
    auto* rect = content->GetComponent<engine::RectTransform>();
    // Anchored and pivoted at the top edge with no height of its own, so the content grows
    // downwards and the first row stays at the top.
    rect->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    scroll->content = rect;
    auto* grid = content->AddComponent<engine::VerticalLayoutGroup>();
    grid->SetPadding({layout::kPadding, layout::kPadding, layout::kPadding, layout::kPadding});
    grid->SetSpacing(layout::kSpacing);
    // Rows keep their own height of 120. Forced expansion would spread a few rows over spare
    // height in the content.
    grid->SetChildControlHeight(false);
    grid->SetChildForceExpandHeight(false);
    return {scroll, rect, grid};
}

// Each flag of the flag asset as a small painted banner of its own colours, once per run.
void PaintFlags() {
    const auto gm = GameManager::Instance();
    // Without a GameManager there is no flag data, so the flags stay unpainted and the panel is
    // still built.
    if (!gm) return;
    for (const auto& [country, flag] : gm->FlagDataCollection.FlagDictionary) {
        // Skips entries without a flag name and flags already in the registry, which covers
        // countries sharing one flag as well as a second build of the panel.
        if (flag.empty() || engine::SpriteRegistry::Find(flag)) continue;
        // The colours come from the hash of the flag's name, so a flag gets the same pair
        // throughout a run. Each channel is one byte scaled to 0..1, for example 128 / 255 =
        // 0.502. The shifts go up to 40, which relies on a 64-bit size_t.
        const std::size_t h = std::hash<std::string>{}(flag);
        const auto channel = [h](int shift) { return static_cast<float>((h >> shift) & 0xFF) / 255.f; };
        engine::SpriteRegistry::Icon(flag, engine::IconShape::RoundedRect,
                                     Color(channel(0), channel(8), channel(16), 1),
                                     Color(channel(24), channel(32), channel(40), 1), 32);
    }
}

} // namespace

void RegisterLeaderBoardTemplates() {
    engine::Templates::Register(kLeaderBoardItemTemplate, BuildRow);
}

void BuildLeaderBoardPanel(UIManager& ui, engine::Transform* canvas) {
    engine::GameObject* go =
        HubUi::MakePanel("LeaderBoardPanel", canvas, HubUi::PanelStyle{UiOrder::kScreen, true, false});
    auto* panel = go->AddComponent<LeaderBoardPanel>();
    panel->itemTemplate = kLeaderBoardItemTemplate;
    PaintFlags();

    engine::GameObject* compact = engine::UIFactory::CreateObject("leaderboardPanel1", go->transform());
    Place(compact->transform(), {0.5f, 0.5f}, layout::kCompactOffset, layout::kCompactSize);
    // The holder carries the offset, so the list sits at zero inside it with the same size.
    const ListView small = List(compact->transform(), layout::kCompactSize, {0, 0});
    panel->leaderboardPanel1 = compact;
    panel->itemsContainer = small.content;
    panel->scrollRect = small.scroll;
    panel->grid = small.layout;

    engine::GameObject* full = engine::UIFactory::CreateObject("leaderboardPanel2", go->transform());
    Stretch(full->transform());
    Place(engine::UIFactory::CreateImage("bg", full->transform(), "UISprite", Color::FromHex(0x2B3A67FF)),
          {0.5f, 0.5f}, {0, 0}, layout::kFullCardSize);
    engine::Text* title = RowText("title", full->transform(), 64, engine::TextAnchor::MiddleCenter);
    title->SetText("Leaderboard");
    Place(title, {0.5f, 0.5f}, {0, 670}, {700, 100});
    const ListView big = List(full->transform(), layout::kFullListSize, layout::kFullListOffset);
    // Only the full list gets a fitter, which sets the content's height from its rows. Ten rows
    // need 40 + 10 * 120 + 9 * 10 = 1330, more than the 1260 of the view, so they scroll. The
    // compact content has no fitter here, so its height is up to the code that fills it.
    auto* fitter = big.content->gameObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    panel->leaderboardPanel2 = full;
    panel->itemsContainer2 = big.content;
    panel->scrollRect2 = big.scroll;
    panel->grid2 = big.layout;

    // A row outside both layout groups, so it can be moved freely. It has the compact list's width
    // and centre, is drawn over the lists as a later sibling, and stays inactive until it is
    // needed.
    engine::GameObject* flying = engine::Instantiate(kLeaderBoardItemTemplate, go->transform());
    flying->name = "externalPlayerItem";
    Place(flying->transform(), {0.5f, 0.5f}, {0, layout::kCompactOffset.y},
          {layout::kCompactSize.x, layout::kRowHeight});
    flying->SetActive(false);
    panel->externalPlayerItem = flying->GetComponent<LeaderBoardItem>();

    engine::Button* close = engine::UIFactory::CreateButton("xbutton", go->transform(), "X");
    Place(close, {0.5f, 0.5f}, layout::kCloseOffset, {110, 110});
    close->onClick.AddListener(panel, [panel] { panel->Hide(); });
    // The button belongs to the panel root rather than to the full list, so hiding that list does
    // not hide it; the panel gets the object to switch it separately.
    panel->xbutton = close->gameObject();

    auto* board = go->AddComponent<LeaderBoardManager>();
    board->leaderboardPanel = panel;
    board->leaderboardPanel1 = compact;
    board->leaderboardPanel2 = full;
    panel->leaderboardManager = board;
    // Kept after the assignments above, so the panel's references and its link to the manager are
    // in place when the events are bound.
    panel->BindAnimationEvents();
    ui.LeaderBoardPanel = panel;
}

} // namespace shell
