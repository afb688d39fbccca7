/*
 * Fills a strip with random levels of one variant, spins it, settles on the target item and asks
 * that item to load its scene. SetInfo prepares the strip before starting the coroutine, and a
 * missing or empty table sends the player home instead. The variant alternates through the static
 * lastSelectedMode, which is written just before loading, so a roulette cut short offers the same
 * variant next time.
 */
#include "modes/ColorBlockRun/ui/RandomMapColorPanel.h"

#include "modes/ColorBlockRun/ui/MapColorRandomItem.h"

#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/ui/SettingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITweens.h"

#include <algorithm>

namespace ColorBlockRun {

void RandomMapColorPanel::Start() {
    // Turns off the scroll view's own horizontal scrolling; the spin drives the normalised
    // position directly.
    if (scrollRect) scrollRect->horizontal = false;
}

void RandomMapColorPanel::SetInfo(shell::BlockMode) {
    const auto gm = shell::GameManager::Instance();
    if (gm) {
        // Cleared before InitializeRandomItems asks the game manager for the target item's level.
        gm->ClearCachedRandomLevel();
        gm->ClearCachedRandomDropLevel();
    }
    Show();
    const Tables& tables = GetTables();
    // Sharing ownership keeps both tables alive for this panel even if SetTables replaces them
    // meanwhile.
    colorBlockRunData = tables.run;
    colorDropData = tables.drop;
    // The panel is already shown here, so GoHome has to hide it again.
    if (!InitializeRandomItems()) return GoHome();
    StopAllCoroutines();
    StartCoroutine(StartRandomSelection());
}

bool RandomMapColorPanel::InitializeRandomItems() {
    if (!colorBlockRunData || !colorDropData) {
        engine::Debug::LogError("[RandomMapColorPanel] ColorBlockRunData or ColorDropData is null");
        return false;
    }
    // The first roulette finds none and picks ColorRun; after ColorRun comes ColorDrop, and then
    // ColorRun again.
    const shell::BlockMode mode = lastSelectedMode == shell::BlockMode::ColorRun ? shell::BlockMode::ColorDrop
                                                                                 : shell::BlockMode::ColorRun;
    const bool track = mode == shell::BlockMode::ColorRun;
    if (track ? colorBlockRunData->ColorBlockLevelInfos.empty()
              : colorDropData->colorDropLevelInfos.empty()) {
        engine::Debug::LogError("[RandomMapColorPanel] the {0} level table is empty",
                                std::string(shell::EnumName(mode)));
        return false;
    }
    const auto gm = shell::GameManager::Instance();
    const shell::SpriteCollection* sprites = gm ? &gm->SpriteCollection : nullptr;
    for (std::size_t i = 0; i < mapItems.size(); ++i) {
        MapColorRandomItem* item = mapItems[i].get();
        if (!item) continue;
        // UpdateUI can return without touching the image, so the picture of the previous roulette
        // is removed first.
        if (item->previewImage) item->previewImage->SetSprite(std::string_view{});
        const bool chosen = static_cast<int>(i) == TARGET_ITEM_INDEX;
        // The target item's level comes from the game manager, the others straight from the table,
        // as does the target's when there is no manager. Draws are independent, so a level may
        // appear more than once.
        if (track)
            item->SetColorRunInfo(chosen && gm ? gm->GetRandomLevel() : colorBlockRunData->GetRandomLevel(),
                                  mode, sprites);
        else
            item->SetColorDropInfo(chosen && gm ? gm->GetRandomDropLevel() : colorDropData->GetRandomLevel(),
                                   mode, sprites);
        if (item->Select) item->Select->gameObject()->SetActive(false);
    }
    if (contentContainer) {
        const engine::Vector2 size = contentContainer->sizeDelta();
        // Empty entries in mapItems still take a slot, which keeps index times itemSpacing valid
        // as a position. Ten entries at 200 give a width of 2000.
        contentContainer->SetSizeDelta({itemSpacing * static_cast<float>(mapItems.size()), size.y});
    }
    if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(0);
    return true;
}

// With spacing 200, item 7 has its centre at 7 * 200 + 100 = 1500. In a view 1000 wide over
// content 2400 wide, the offset is 1500 - 500 = 1000 out of 1400, about 0.71. Items near either
// end are clamped to 0 or 1 and sit off centre.
float RandomMapColorPanel::CalculateNormalizedPosition(int itemIndex) const {
    const engine::RectTransform* view = scrollRect ? scrollRect->viewport.get() : nullptr;
    if (!view && scrollRect) view = scrollRect->gameObject()->GetComponent<engine::RectTransform>();
    const float v = view ? view->rect().width : 0;
    const float w = contentContainer ? contentContainer->rect().width : 0;
    // Content no wider than the view has nowhere to scroll.
    if (w - v <= 0) return 0;
    const float x = itemSpacing * static_cast<float>(itemIndex) + itemSpacing / 2;
    const float offset = std::clamp(x - v / 2, 0.f, w - v);
    return std::clamp(offset / (w - v), 0.f, 1.f);
}

engine::IEnumerator RandomMapColorPanel::StartRandomSelection() {
    const float target = CalculateNormalizedPosition(TARGET_ITEM_INDEX);
    // A target of 3 or more lies far beyond 1, the normal end of the strip; the settle tween then
    // brings it back to the item.
    const float overshoot = static_cast<float>(engine::Random::Range(3, 5));
    if (scrollRect) {
        engine::Tweener spin =
            engine::TweenHorizontalNormalizedPos(scrollRect.get(), overshoot, scrollDuration)
                .SetEase(engine::Ease::OutQuart)
                .SetLink(this);
        // Testing IsActive as well lets the wait end when the tween is gone before completing;
        // otherwise the coroutine would hang.
        engine::WaitUntil spun([spin] { return !spin.IsActive() || spin.IsComplete(); });
        co_await spun;
        engine::Tweener settle =
            engine::TweenHorizontalNormalizedPos(scrollRect.get(), target, kSettleSeconds)
                .SetEase(engine::Ease::OutBack)
                .SetLink(this);
        engine::WaitUntil settled([settle] { return !settle.IsActive() || settle.IsComplete(); });
        co_await settled;
    } else {
        // Without a scroll view the same time passes, 2.5 seconds at the default duration.
        co_await engine::WaitForSeconds(scrollDuration + kSettleSeconds);
    }
    MapColorRandomItem* item =
        static_cast<int>(mapItems.size()) > TARGET_ITEM_INDEX ? mapItems[TARGET_ITEM_INDEX].get() : nullptr;
    if (item && item->Select) {
        item->Select->gameObject()->SetActive(true);
        // Two yoyo loops go up to 1.2 and back, leaving the frame at its starting scale after 0.6
        // seconds, well inside the hold below.
        engine::TweenScale(item->Select->transform(), 1.2f, kPulseSeconds)
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutQuad);
    }
    co_await engine::WaitForSeconds(kHoldSeconds);
    if (!item) co_return;
    // Recorded before the load so that the next roulette takes the other variant.
    lastSelectedMode = item->blockModel;
    if (lastSelectedMode == shell::BlockMode::ColorDrop)
        item->LoadMapDrop();
    else
        item->LoadMapColor();
}

void RandomMapColorPanel::GoHome() {
    Hide();
    const auto ui = shell::UIManager::Instance();
    if (ui && ui->SettingPanel) ui->SettingPanel->OnHome();
}

} // namespace ColorBlockRun
