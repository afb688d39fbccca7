/*
 * Shows the simulated leaderboard as a compact and a full list, both filled from the entries of
 * the LeaderBoardManager. A show method switches the view roots and then refills the rows of its
 * own list. SyncCups brings the profile's cups onto the board and either starts the climb, when
 * the rank number fell, or refills a list. Scrolling and content sizing run in coroutines that
 * wait for the end of the frame, because they measure row rects. isAnimatingRankChange stops a
 * second climb from starting until FinishRankChange clears it.
 */
#include "shell/ui/LeaderBoardPanel.h"

#include "shell/manager/GameManager.h"
#include "shell/ui/LeaderBoardItem.h"
#include "shell/ui/LeaderBoardManager.h"

#include "framework/ads/AdManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>

namespace shell {
namespace {

using Rows = std::vector<engine::Ref<LeaderBoardItem>>;

// A missing row or rect counts as 0, so the height sums can run over empty slots without a check.
float RowHeight(const LeaderBoardItem* item) {
    return item && item->rect ? item->rect->rect().height : 0.f;
}

// Gives 0 for null or for a transform that is not a RectTransform; CalculateScrollPosition then
// sees content no taller than its viewport and answers 1, the top.
float HeightOf(const engine::Transform* t) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(t);
    return rect ? rect->rect().height : 0.f;
}

// Index of the first row bound to the player, or -1. Callers must test for -1 before indexing with
// it.
int PlayerRow(const Rows& list) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->IsPlayer()) return static_cast<int>(i);
    return -1;
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

void SetRowActive(LeaderBoardItem* row, bool active) {
    if (row) row->gameObject()->SetActive(active);
}

int ProfileCups() {
    const auto gm = GameManager::Instance();
    return gm && gm->PlayerProfile ? gm->PlayerProfile->CupPoint : 0;
}

} // namespace

void LeaderBoardPanel::Awake() {
    BaseUI::Awake();
    // A reference set in the scene wins; the lookup on the same object is only the fallback.
    if (!leaderboardManager) leaderboardManager = gameObject()->GetComponent<LeaderBoardManager>();
    if (!leaderboardManager)
        engine::Debug::LogError("LeaderboardManager not found! Please add it to the scene.");
}

void LeaderBoardPanel::Start() {
    SetActive(leaderboardPanel1, true);
    SetActive(leaderboardPanel2, false);
}

void LeaderBoardPanel::ShowBG() {
    // Set ahead of Show so that the panel opens with the new background setting.
    if (UiElement()) UiElement()->useBackground = true;
    Show();
    ShowLeaderboard2();
    if (const auto ads = framework::AdManager::Instance())
        ads->Show(framework::AdsType::MREC, {}, kPlacement);
    SetActive(xbutton, true);
}

void LeaderBoardPanel::HideBG() {
    if (UiElement()) UiElement()->useBackground = false;
    Show();
    // The compact root has to be active before SyncCups runs, since AnimatePlayerRankChange picks
    // its animation by which root is active.
    ShowLeaderboard1();
    SetActive(xbutton, false);
    if (leaderboardManager) SyncCups(SyncFrom::HideBG);
}

void LeaderBoardPanel::Hide() {
    BaseUI::Hide();
    if (const auto ads = framework::AdManager::Instance()) ads->Hide(framework::AdsType::MREC);
}

void LeaderBoardPanel::ShowLeaderboard1() {
    SetActive(leaderboardPanel1, true);
    SetActive(leaderboardPanel2, false);
    SetInfo();
}

void LeaderBoardPanel::ShowLeaderboard2() {
    SetActive(leaderboardPanel2, true);
    SetActive(leaderboardPanel1, false);
    SetInfoForSecondPanel();
}

void LeaderBoardPanel::SetInfoForSecondPanel() {
    // The refill comes first so that the scroll routine, which looks for the player's row later,
    // finds the rows already bound.
    UpdateItemsInfo(items2, itemsContainer2.get());
    StartCoroutine(ScrollToPlayerInPanel(&items2, scrollRect2));
}

void LeaderBoardPanel::SetInfo() {
    UpdateItemsInfo(items, itemsContainer.get());
}

// Bot flags are drawn anew at every refill.
void LeaderBoardPanel::UpdateItemsInfo(Rows& itemsList, engine::Transform* container) {
    if (!leaderboardManager || !container) return;
    const auto& entries = leaderboardManager->GetLeaderboardEntriesToDisplay();
    // Rows are reused between refills: the list first grows or shrinks to the number of entries,
    // then each row is bound by index. With 31 entries and 28 rows, three are instantiated. A
    // template without LeaderBoardItem ends the refill before anything is rebound.
    while (itemsList.size() < entries.size()) {
        engine::GameObject* row = engine::Instantiate(itemTemplate, container);
        LeaderBoardItem* item = row ? row->GetComponent<LeaderBoardItem>() : nullptr;
        if (!item) {
            engine::Debug::LogError("LeaderBoardPanel: the row template '{0}' has no LeaderBoardItem",
                                    itemTemplate);
            if (row) engine::Object::Destroy(row);
            return;
        }
        itemsList.emplace_back(item);
    }
    while (itemsList.size() > entries.size()) {
        if (LeaderBoardItem* surplus = itemsList.back().get()) {
            surplus->gameObject()->SetActive(false); // out of the layout before it goes at the frame's end
            engine::Object::Destroy(surplus->gameObject());
        }
        itemsList.pop_back();
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A slot can be empty, in which case its entry is simply not shown.
        if (!itemsList[i]) continue;
        const auto& entry = entries[i];
        itemsList[i]->SetInfo(entry, entry->isPlayer
                                         ? std::optional<SpriteRef>(leaderboardManager->GetCountryFlag())
                                         : leaderboardManager->GetRandomBotFlag());
    }
    StartCoroutine(SetContentHeight());
}

engine::IEnumerator LeaderBoardPanel::SetContentHeight() {
    // Rows made in this frame have their final rects only after layout, so measuring waits for the
    // frame's end.
    co_await engine::WaitForEndOfFrame();
    auto* content = dynamic_cast<engine::RectTransform*>(itemsContainer.get());
    if (!content) co_return;
    const engine::VerticalLayoutGroup* layout = grid.get();
    float height = layout ? static_cast<float>(layout->padding().vertical()) : 0.f;
    // Spacing goes between rows, not after the last one. Three rows of 100 with spacing 10 and
    // vertical padding 20 give 20 + 300 + 20 = 340.
    for (std::size_t i = 0; i < items.size(); ++i) {
        height += RowHeight(items[i].get());
        if (layout && i + 1 < items.size()) height += layout->spacing();
    }
    content->SetSizeDelta({content->sizeDelta().x, height});
}

float LeaderBoardPanel::CalculateScrollPosition(int index, const Rows& list, const engine::ScrollRect* scroll,
                                                const engine::Transform* container) const {
    if (index < 0 || index >= static_cast<int>(list.size()))
        return scroll ? scroll->verticalNormalizedPosition() : 1.f;
    const auto* layout =
        container ? container->gameObject()->GetComponent<engine::VerticalLayoutGroup>() : nullptr;
    const float spacing = layout ? layout->spacing() : 0.f;
    float offset = layout ? static_cast<float>(layout->padding().top) : 0.f;
    // Sums the rows above the target, each with its spacing, to get the distance from the
    // content's top to the target's top edge.
    for (int i = 0; i < index; ++i)
        offset += RowHeight(list[static_cast<std::size_t>(i)].get()) + spacing;
    const float viewport = scroll && scroll->viewRect() ? scroll->viewRect()->rect().height : 0.f;
    const float content = HeightOf(container);
    const float row = RowHeight(list[static_cast<std::size_t>(index)].get());
    // Content no taller than its viewport cannot scroll: it shows from the top.
    if (content - viewport <= 0) return 1.f;
    // Places the row at the viewport's bottom edge. With content 1000, viewport 400 and rows of
    // 100 without spacing or padding, row 5 has offset 500, so 1 - (500 - 300) / 600 is about
    // 0.67. Row 2 would give about 1.17 and is clamped to 1, since the first rows are visible from
    // the top anyway.
    return std::clamp(1.f - (offset - (viewport - row)) / (content - viewport), 0.f, 1.f);
}

engine::IEnumerator LeaderBoardPanel::ScrollToPlayer() {
    co_await engine::WaitForEndOfFrame();
    co_await ScrollToPlayerInPanel(&items, scrollRect);
}

engine::IEnumerator LeaderBoardPanel::ScrollToPlayerInPanel(Rows* list,
                                                            engine::Ref<engine::ScrollRect> scroll) {
    // SetContentHeight itself waits one frame end, so the second wait lets the new content height
    // settle before the target is computed. The list is passed by pointer and read only after
    // these waits, so it must outlive the routine; callers pass the panel's own members.
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();
    if (!scroll) co_return;
    const int row = PlayerRow(*list);
    if (row < 0) co_return;
    const float target = CalculateScrollPosition(row, *list, scroll.get(), scroll->content.get());
    engine::TweenVerticalNormalizedPos(scroll.get(), target, kScrollToPlayerSeconds)
        .SetEase(engine::Ease::OutQuad);
}

void LeaderBoardPanel::UpdatePlayerCupPoints(int newCupPoints) {
    // Writes the number straight into the player's row and its entry in both lists. Rank and order
    // stay as they are, and a list without a player row is skipped.
    for (Rows* list : {&items, &items2}) {
        const int row = PlayerRow(*list);
        if (row < 0) continue;
        LeaderBoardItem* item = (*list)[static_cast<std::size_t>(row)].get();
        if (item->cupPointText) item->cupPointText->SetText(std::to_string(newCupPoints));
        item->entry->cupPoints = newCupPoints;
    }
}

void LeaderBoardPanel::OnInAnimationStart() {
    BaseUI::OnInAnimationStart();
    SyncCups(SyncFrom::InAnimation);
}

// The save root's cups onto the board: a better rank climbs, otherwise the shown list is refilled.
void LeaderBoardPanel::SyncCups(SyncFrom from) {
    LeaderBoardManager* manager = leaderboardManager.get();
    if (!manager) return;
    // The board may not have been built yet when the panel is first shown, and without it there is
    // no player entry to compare with.
    if (!manager->isInitialized) manager->InitializeLeaderboard();
    if (!manager->playerEntry) return;
    // Must be read before AddPlayerCups, which can change the rank.
    const int oldRank = manager->playerEntry->rank;
    // Only the difference is added: 130 cups in the profile against 100 on the board adds 30, and
    // a repeated sync adds 0.
    manager->AddPlayerCups(ProfileCups() - manager->playerEntry->cupPoints);
    const int newRank = manager->playerEntry->rank;
    // A smaller number is a better rank, so going from 850 to 840 climbs, while an equal or larger
    // number only refills.
    if (newRank < oldRank) {
        AnimatePlayerRankChange(oldRank, newRank);
    } else if (from == SyncFrom::HideBG) {
        SetInfo();
        StartCoroutine(ScrollToPlayer());
    } else if (CompactActive()) {
        SetInfo();
    } else if (FullActive()) {
        UpdateItemsInfo(items2, itemsContainer2.get());
    }
}

bool LeaderBoardPanel::CompactActive() const {
    return leaderboardPanel1 && leaderboardPanel1->activeSelf();
}

bool LeaderBoardPanel::FullActive() const {
    return leaderboardPanel2 && leaderboardPanel2->activeSelf();
}

void LeaderBoardPanel::AnimatePlayerRankChange(int /*oldRank*/, int newRank) {
    // A climb requested while the flag is set is dropped, not queued.
    if (isAnimatingRankChange) return;
    isAnimatingRankChange = true;
    if (CompactActive()) {
        if (scrollRect) scrollRect->SetEnabled(false);
        ClimbCompactList(newRank);
    } else if (FullActive()) {
        if (scrollRect2) scrollRect2->SetEnabled(false);
        // The full list has no flying row: it is refilled at the frame's end with scrolling held
        // off until then.
        StartCoroutine(FinishRankChange(false));
    } else {
        // No list shows: nothing would ever clear the flag and later climbs would all be ignored.
        isAnimatingRankChange = false;
    }
}

void LeaderBoardPanel::ClimbCompactList(int newRank) {
    // With the layout group off, hiding rows below does not make the others close the gap.
    if (grid) grid->SetEnabled(false);
    const int playerRow = PlayerRow(items);
    // Nothing has been started yet to restore the state, so the flag, the scrolling and the layout
    // are put back here before leaving.
    if (playerRow < 0 || !scrollRect || !externalPlayerItem || !leaderboardManager) {
        isAnimatingRankChange = false;
        if (scrollRect) scrollRect->SetEnabled(true);
        if (grid) grid->SetEnabled(true);
        return;
    }
    engine::ScrollRect* scroll = scrollRect.get();
    if (auto* content = scroll->content.get()) {
        const float viewport = scroll->viewRect() ? scroll->viewRect()->rect().height : 0.f;
        // Shifts the content by its whole scrollable distance, so a top-anchored list starts the
        // climb from its bottom end: height 3100 in a viewport of 600 gives 2500.
        content->SetAnchoredPosition({content->anchoredPosition().x, content->rect().height - viewport});
    }
    const engine::Ref<LeaderBoardItem> player = items[static_cast<std::size_t>(playerRow)];
    externalPlayerItem->SetInfo(player->entry, leaderboardManager->GetCountryFlag());
    SetRowActive(player.get(), false);
    // The refill waits for the frame's end, so the rest of this method still works on the present
    // rows.
    StartCoroutine(FinishRankChange(true));

    const engine::Ref<LeaderBoardItem> flying = externalPlayerItem;
    const int last = static_cast<int>(items.size()) - 1;
    int target = -1;
    // From rank 900 on, the target is a fixed row index, capped by the list: 21 with 31 rows, 9
    // with 10 rows. Better ranks look for the row showing that rank and fall back to index 20, or
    // to the last row when the player has no cups.
    if (newRank >= 900) {
        target = std::min(21, last);
    } else {
        for (int i = 0; i <= last && target < 0; ++i)
            if (items[static_cast<std::size_t>(i)] && items[static_cast<std::size_t>(i)]->entry &&
                items[static_cast<std::size_t>(i)]->entry->rank == newRank)
                target = i;
        if (target < 0) target = player->entry && player->entry->cupPoints >= 1 ? std::min(20, last) : last;
    }
    const engine::Ref<LeaderBoardItem> targetRow = items[static_cast<std::size_t>(target)];
    if (newRank >= 900) SetRowActive(targetRow.get(), false);

    // Appended steps play one after another. With the default duration of 1.5 the climb takes 0.3
    // + 1.5 + 1.05 = 2.85 seconds, or 1.8 without the final shrink. The scroll target is computed
    // now, while the sequence is being built.
    engine::Sequence climb = engine::Tweens::Sequence();
    climb.AppendCallback([flying] { SetRowActive(flying.get(), true); });
    climb.Append(
        engine::TweenScale(flying->transform(), kFlyScale, kFlyGrowSeconds).SetEase(engine::Ease::OutBack));
    climb.Append(engine::TweenVerticalNormalizedPos(
                     scroll, CalculateScrollPosition(target, items, scroll, scroll->content.get()),
                     rankUpAnimationDuration)
                     .SetEase(rankUpAnimationEase));
    if (target != last)
        climb.Append(engine::TweenScale(flying->transform(), 1.f, 0.7f * rankUpAnimationDuration)
                         .SetEase(engine::Ease::OutElastic));
    // The rows are captured as references, not as indices, because a refill can resize the list
    // before this runs.
    climb.OnComplete([newRank, targetRow, flying, player, layout = grid] {
        if (newRank >= 900) SetRowActive(targetRow.get(), true);
        SetRowActive(flying.get(), false);
        SetRowActive(player.get(), true);
        if (layout) layout->SetEnabled(true);
    });
    climb.SetLink(this);
}

// Gives back scrolling and clears the flag after the refill; the hidden rows and the layout group
// are restored by the climb's own completion.
engine::IEnumerator LeaderBoardPanel::FinishRankChange(bool compact) {
    co_await engine::WaitForEndOfFrame();
    if (compact) {
        UpdateItemsInfo(items, itemsContainer.get());
        if (scrollRect) scrollRect->SetEnabled(true);
    } else {
        UpdateItemsInfo(items2, itemsContainer2.get());
        if (scrollRect2) scrollRect2->SetEnabled(true);
    }
    isAnimatingRankChange = false;
}

} // namespace shell
