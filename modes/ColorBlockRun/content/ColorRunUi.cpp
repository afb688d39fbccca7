// The colour run's two panels on the persistent canvas: the HUD (UI/Canvas/colorBlockRunPanel) and the
// level roulette (UI/Canvas/randomMapColorPanel).
#include "modes/ColorBlockRun/content/ColorRunLayout.h"
#include "modes/ColorBlockRun/ui/ColorBlockRunPanel.h"
#include "modes/ColorBlockRun/ui/MapColorRandomItem.h"
#include "modes/ColorBlockRun/ui/RandomMapColorPanel.h"

#include "shell/content/UiBuild.h"
#include "shell/manager/HubUi.h"
#include "shell/manager/UIManager.h"
#include "shell/player/BoosterType.h"
#include "shell/player/BtnBooster.h"
#include "shell/ui/BtnJetpackUp.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace ColorBlockRun {
namespace {

using engine::Color;
using engine::Vector2;
using namespace shell::uibuild;
namespace L = layout;

// A centred picture with its caption: READY or GO.
engine::GameObject* Caption(const char* name, engine::Transform* panel, const char* text, Color color) {
    engine::Image* plate = Decor(name, panel, "UISprite", color);
    Place(plate, {0.5f, 0.5f}, {0, L::kCaptionY}, L::kCaptionSize);
    Label("text", plate->transform(), text, L::kCaptionFont, {0, 0}, L::kCaptionSize);
    // Captions start hidden, so building the HUD shows neither READY nor GO.
    plate->gameObject()->SetActive(false);
    return plate->gameObject();
}

void BuildHud(shell::UIManager& ui, engine::Transform* canvas) {
    engine::GameObject* go =
        shell::HubUi::MakePanel("colorBlockRunPanel", canvas, {shell::UiOrder::kModeHud, true, false, 0.2f});
    engine::Transform* p = go->transform();
    auto* hud = go->AddComponent<ColorBlockRunPanel>();

    engine::Image* bar = Decor("imgColorBar", p, "UISprite", Color::white());
    // Positions count from the anchor with y growing upward, so an item anchored to the top edge
    // needs a negative y to move down into view.
    Place(bar, {0.5f, 1}, {0, -L::kBarTop}, L::kBarSize);
    hud->imgColorBar = bar;
    hud->colorTxt = Label("colorTxt", bar->transform(), "", L::kBarFont, {0, 0}, L::kBarSize);
    hud->colorTxt->SetColor(Color::black());
    hud->countDownTxt = Label("countDownTxt", p, "", L::kCountFont, {0, 0}, L::kCountSize);
    // Label takes no anchor, so the text is placed a second time to pin it to the top edge; the
    // zero offset given above is overwritten.
    Place(hud->countDownTxt.get(), {0.5f, 1}, {0, -L::kCountTop}, L::kCountSize);
    hud->turnTxt = Label("turnTxt", p, "", L::kTurnFont, {0, 0}, L::kTurnSize);
    Place(hud->turnTxt.get(), {0, 1}, {L::kTurnLeft, -L::kCountTop}, L::kTurnSize);
    hud->textStart = Label("textStart", p, "Stand on the colour!", L::kTurnFont, {0, 0}, L::kCaptionSize);
    // One caption height lower, at 250 - 180 = 70, so the hint sits under READY or GO instead of
    // across it.
    Place(hud->textStart.get(), {0.5f, 0.5f}, {0, L::kCaptionY - L::kCaptionSize.y}, L::kCaptionSize);
    hud->readyGo = Caption("readyGo", p, "READY", Color::FromHex(0xF5B942FF));
    hud->goGo = Caption("goGo", p, "GO!", Color::FromHex(0x43A047FF));

    PinnedButton("Jump", p, "Jump", {1, 0}, {-L::kJumpMargin, L::kJumpMargin}, L::kJumpSize, hud,
                 [hud] { hud->Jump(); });
    // The three corner buttons form a column at 420, 570 and 720 pixels from the top. A step of
    // 150 with buttons 120 high leaves 30 pixels between neighbours.
    PinnedButton("Setting", p, "||", {1, 1}, {-L::kCornerMargin, -L::kCornerTop}, L::kCornerSize, hud,
                 [hud] { hud->Setting(); });
    PinnedButton("SkinShop", p, "Shop", {1, 1}, {-L::kCornerMargin, -L::kCornerTop - L::kCornerGap},
                 L::kCornerSize, hud, [hud] { hud->SkinShop(); });
    PinnedButton("ShowLeaderBoard", p, "Top", {1, 1}, {-L::kCornerMargin, -L::kCornerTop - 2 * L::kCornerGap},
                 L::kCornerSize, hud, [hud] { hud->ShowLeaderBoard(); });

    engine::Button* booster = engine::UIFactory::CreateButton("btnBoosterJetPack", p, "Jetpack");
    // Stacked over the jump button in the same corner: 60 + 260 + 150 puts it 470 pixels above the
    // bottom edge.
    Place(booster, {1, 0}, {-L::kJumpMargin, L::kJumpMargin + L::kJumpSize.y + L::kCornerGap},
          L::kCornerSize);
    auto* btn = booster->gameObject()->AddComponent<shell::Fennick_reskin::BtnBooster>();
    btn->BoosterType = shell::Fennick_reskin::BoosterType::jetpack;
    booster->onClick.AddListener(btn, [btn] { btn->OnUse(); });
    hud->btnBoosterJetPack = btn;
    // The same button is reachable from the HUD and from the UI manager's list, so removing it
    // means clearing both.
    ui.listBtnBooster.emplace_back(btn);

    // The up and down controls are plain images with their own components, not Buttons with a
    // click listener. They share the left margin, up at 320 pixels and down at 60, and both start
    // hidden.
    engine::Image* up =
        engine::UIFactory::CreateImage("btnJetpackUp", p, "UISprite", Color::FromHex(0x4F8DF5CC));
    Place(up, {0, 0}, {L::kJumpMargin, L::kJumpMargin + L::kJumpSize.y}, L::kCornerSize);
    hud->btnJetpackUp = up->gameObject()->AddComponent<shell::BtnJetpackUp>();
    up->gameObject()->SetActive(false);
    engine::Image* down =
        engine::UIFactory::CreateImage("btnJetpackDown", p, "UISprite", Color::FromHex(0x4F8DF5CC));
    Place(down, {0, 0}, {L::kJumpMargin, L::kJumpMargin}, L::kCornerSize);
    hud->btnJetpackDown = down->gameObject()->AddComponent<shell::BtnJetpackDown>();
    down->gameObject()->SetActive(false);

    // Kept after the assignments above, so that whatever it binds finds the HUD's references
    // filled in.
    hud->BindAnimationEvents();
    ui.colorBlockRunPanel = hud;
}

// Builds a fixed window with a strip of slots behind it; the choice of level is left to
// RandomMapColorPanel, which gets the strip, the scroll view and the items.
void BuildRoulette(shell::UIManager& ui, engine::Transform* canvas) {
    engine::GameObject* go =
        shell::HubUi::MakePanel("randomMapColorPanel", canvas, {shell::UiOrder::kScreen, true, true, 0.2f});
    auto* panel = go->AddComponent<RandomMapColorPanel>();
    Label("title", go->transform(), "Picking a level...", L::kTurnFont, {0, L::kRouletteTitleY},
          L::kCaptionSize);

    engine::Image* view =
        engine::UIFactory::CreateImage("scrollRect", go->transform(), "UISprite", Color::FromHex(0x1A2444FF));
    Place(view, {0.5f, 0.5f}, {0, 0}, {L::kViewWidth, L::kItemHeight});
    // The strip can be wider than the window, and the mask cuts off the slots outside it.
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    // Unrestricted lets the strip move past its ends without being clamped or pulled back, so a
    // position set by code stays as set.
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    scroll->viewport = Rect(view);
    engine::GameObject* content = engine::UIFactory::CreateObject("contentContainer", view->transform());
    auto* rect = content->GetComponent<engine::RectTransform>();
    // Anchored to the window's left edge and stretched to its height, with the pivot at the left.
    // At x 0 the first slot therefore starts at the window's edge, and a negative x brings later
    // slots into view.
    rect->SetLayout({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {panel->itemSpacing * L::kRouletteItems, 0});
    scroll->content = rect;
    panel->scrollRect = scroll;
    panel->contentContainer = rect;

    for (int i = 0; i < L::kRouletteItems; ++i) {
        engine::GameObject* slot = engine::UIFactory::CreateObject("mapItems", content->transform());
        // Slots lie edge to edge from the strip's left end: with a spacing of 200, slot 3 would
        // cover 600 to 800. The strip's width is computed from the same spacing and count.
        slot->GetComponent<engine::RectTransform>()->SetLayout(
            {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {panel->itemSpacing * static_cast<float>(i), 0},
            {panel->itemSpacing, L::kItemHeight});
        auto* item = slot->AddComponent<MapColorRandomItem>();
        engine::Image* frame = Decor("Select", slot->transform(), "UISprite", Color::FromHex(0xFFD54FFF));
        // The frame is 8 pixels smaller than the slot and the preview 24, so an 8 pixel border of
        // the frame shows around the picture. The frame is created first so that the preview is
        // drawn over it.
        Place(frame, {0.5f, 0.5f}, {0, 0}, {panel->itemSpacing - 8, L::kItemHeight - 8});
        frame->gameObject()->SetActive(false);
        engine::Image* preview = Decor("previewImage", slot->transform(), {}, Color::white());
        Place(preview, {0.5f, 0.5f}, {0, 0}, {panel->itemSpacing - 24, L::kItemHeight - 24});
        item->previewImage = preview;
        item->Select = frame;
        // Items are added from left to right, so an item's index in mapItems times the spacing is
        // its position on the strip.
        panel->mapItems.emplace_back(item);
    }
    panel->BindAnimationEvents();
    ui.randomMapColorPanel = panel;
}

// The panels are registered by name with their builders during static initialisation; each builder
// runs when the hub's UI calls it with the manager and canvas.
const bool hudRegistered = shell::HubUi::Register("colorBlockRunPanel", BuildHud);
const bool rouletteRegistered = shell::HubUi::Register("randomMapColorPanel", BuildRoulette);

} // namespace
} // namespace ColorBlockRun
