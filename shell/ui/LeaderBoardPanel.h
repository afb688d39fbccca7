#pragma once
#include "framework/ui/BaseUI.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class ScrollRect;
class Transform;
class VerticalLayoutGroup;
} // namespace engine

namespace shell {

class LeaderBoardItem;
class LeaderBoardManager;

// The simulated leaderboard in two views: a compact list under the win screen and the rating prompt,
// where a better rank climbs into place, and the full list over a dimming background with an MREC, opened
// from the hub's and every HUD's leaderboard button. Its board, `leaderboardManager`, lives on the same
// object; UIManager::LeaderBoardPanel holds it for the whole run.
class LeaderBoardPanel : public framework::BaseUI {
public:
    static constexpr const char* kPlacement = "leaderboard";
    static constexpr float kScrollToPlayerSeconds = 0.5f;
    static constexpr float kFlyScale = 1.5f;
    static constexpr float kFlyGrowSeconds = 0.3f;

    // --- authored
    engine::Ref<engine::GameObject> leaderboardPanel1; // the compact view's root
    engine::Ref<engine::GameObject> leaderboardPanel2; // the full view's root
    engine::Ref<engine::Transform> itemsContainer;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::VerticalLayoutGroup> grid;
    engine::Ref<engine::Transform> itemsContainer2;
    engine::Ref<engine::ScrollRect> scrollRect2;
    engine::Ref<engine::VerticalLayoutGroup> grid2;
    std::string itemTemplate; // the row's template name
    std::vector<engine::Ref<LeaderBoardItem>> items;
    std::vector<engine::Ref<LeaderBoardItem>> items2;
    engine::Ref<LeaderBoardManager> leaderboardManager;
    engine::Ref<engine::GameObject> xbutton;
    engine::Ref<LeaderBoardItem> externalPlayerItem; // the row that flies during a climb
    bool isAnimatingRankChange = false;
    float rankUpAnimationDuration = 1.5f;
    engine::Ease rankUpAnimationEase = engine::Ease::OutBack;

    // The full view, scrolled to the player, with the MREC.
    void ShowBG();
    // The compact view under another screen, then the cups of the save root brought onto the board.
    void HideBG();
    // Hides the panel and the MREC.
    void Hide();
    void ShowLeaderboard1();
    void ShowLeaderboard2();
    void SetInfoForSecondPanel();
    void SetInfo();
    void UpdateItemsInfo(std::vector<engine::Ref<LeaderBoardItem>>& itemsList, engine::Transform* container);
    void UpdatePlayerCupPoints(int newCupPoints);
    void AnimatePlayerRankChange(int oldRank, int newRank);
    // The normalised vertical position that shows row `index`; 1 is the top. An index outside the list
    // keeps the current position; content no taller than the viewport gives the top.
    float CalculateScrollPosition(int index, const std::vector<engine::Ref<LeaderBoardItem>>& list,
                                  const engine::ScrollRect* scroll, const engine::Transform* container) const;

    void OnInAnimationStart() override;
    void Awake() override;
    void Start() override;

private:
    enum class SyncFrom { HideBG, InAnimation };
    void SyncCups(SyncFrom from);
    engine::IEnumerator SetContentHeight();
    engine::IEnumerator ScrollToPlayer();
    engine::IEnumerator ScrollToPlayerInPanel(std::vector<engine::Ref<LeaderBoardItem>>* list,
                                              engine::Ref<engine::ScrollRect> scroll);
    engine::IEnumerator FinishRankChange(bool compact);
    void ClimbCompactList(int newRank);
    bool CompactActive() const;
    bool FullActive() const;
};

} // namespace shell
