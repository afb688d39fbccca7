/*
 * Tests the leaderboard panel inside the full hub: how a row draws its rank, where the list
 * scrolls, the climb animation and the booking of cups. HideBG brings up the compact list and
 * ShowBG the full one. Cups go in through the leaderboard manager, whose new rank makes the panel
 * fly a separate player row while the list scrolls beneath. The steps add up to fixed moments of
 * that animation, so changing one shifts the checks after it.
 */
#include "HubWorld.h"

#include "shell/content/HubScreens.h"
#include "shell/ui/LeaderBoardItem.h"
#include "shell/ui/LeaderBoardManager.h"
#include "shell/ui/LeaderBoardPanel.h"

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <memory>

using namespace shell;

namespace {

class LeaderBoardPanelTest : public hubtest::HubWorld {
protected:
    LeaderBoardPanel* panel = nullptr;
    void SetUp() override {
        // Seeded before the boot, so whatever is drawn at random while the hub is built repeats
        // from run to run.
        engine::Random::InitState(7);
        HubWorld::SetUp();
        panel = Ui().LeaderBoardPanel.get();
        h.StepSeconds(0.5);
    }
    static bool Shown(const engine::Ref<engine::Image>& image) { return image->gameObject()->activeSelf(); }
    // The flag names of the bots in row order, with an empty string where a row has no sprite, so
    // that two openings can be compared. The player's row is left out because it shows no flag.
    static std::vector<std::string> BotFlags(const std::vector<engine::Ref<LeaderBoardItem>>& rows) {
        std::vector<std::string> flags;
        for (const auto& r : rows)
            if (!r->IsPlayer())
                flags.push_back(r->nationImage->sprite() ? r->nationImage->sprite()->name : "");
        return flags;
    }
};

TEST_F(LeaderBoardPanelTest, ARowShowsAMedalForTheTopThreeAndTheNumberBelow) {
    const struct {
        int rank;
        int medal; // 0 none
        bool number;
    } cases[] = {{0, 0, false}, {1, 1, false}, {2, 2, false}, {3, 3, false}, {4, 0, true}};
    // One row serves all the cases, so SetInfo must also switch off what the previous rank had
    // switched on. Rank 0 shows neither medal nor number, yet its hidden text is still set.
    auto* row = engine::Instantiate(kLeaderBoardItemTemplate)->GetComponent<LeaderBoardItem>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        row->SetInfo(std::make_shared<LeaderboardEntry>("Bot", 50, c.rank, false), SpriteRef("flag_Austria"));
        EXPECT_EQ(Shown(row->Rank1Image), c.medal == 1);
        EXPECT_EQ(Shown(row->Rank2Image), c.medal == 2);
        EXPECT_EQ(Shown(row->Rank3Image), c.medal == 3);
        EXPECT_EQ(row->rankText->gameObject()->activeSelf(), c.number);
        EXPECT_EQ(row->rankText->text(), std::to_string(c.rank));
        EXPECT_TRUE(Shown(row->nationImage));
        EXPECT_FALSE(Shown(row->playerIndicator));
    }
    // The player's row ignores the flag it is given and shows the indicator instead.
    row->SetInfo(std::make_shared<LeaderboardEntry>("Player", 5, 995, true), SpriteRef("flag_Austria"));
    EXPECT_FALSE(Shown(row->nationImage));
    EXPECT_TRUE(Shown(row->playerIndicator));
    EXPECT_EQ(row->cupPointText->text(), "5");
}

TEST_F(LeaderBoardPanelTest, AScrollPositionOutOfRangeKeepsThePositionAndAListThatFitsGivesTheTop) {
    panel->HideBG();
    h.StepSeconds(1);
    engine::ScrollRect* scroll = panel->scrollRect.get();
    // 0.4 is neither end of the list, so falling back to the top or the bottom would be noticed.
    scroll->SetVerticalNormalizedPosition(0.4f);
    // The nearest invalid indices on either side: one before the first row and one past the last.
    for (const int index : {-1, static_cast<int>(panel->items.size())})
        EXPECT_NEAR(panel->CalculateScrollPosition(index, panel->items, scroll, scroll->content.get()), 0.4f,
                    1e-4f)
            << index;
    auto* content = scroll->content.get();
    // Content exactly as high as the view leaves a scroll range of 0, which cannot be divided by;
    // the 10 px below make the range negative. Both must give 1, the top.
    content->SetSizeDelta({content->sizeDelta().x, scroll->viewRect()->rect().height});
    EXPECT_FLOAT_EQ(panel->CalculateScrollPosition(3, panel->items, scroll, content), 1.f);
    content->SetSizeDelta({content->sizeDelta().x, 10});
    EXPECT_FLOAT_EQ(panel->CalculateScrollPosition(3, panel->items, scroll, content), 1.f);
}

// 15 cups rank 900, 30 cups rank 770 (a win's 15 cups): the compact list jumps to its bottom and scrolls
// to the row ranked 770 over 1.5 s after the flying row has grown to 1.5 in 0.3 s.
TEST_F(LeaderBoardPanelTest, AClimbFrom900To770ScrollsTheCompactListToTheNewRank) {
    panel->leaderboardManager->AddPlayerCups(15);
    panel->HideBG();
    h.StepSeconds(1.5);
    ASSERT_EQ(panel->leaderboardManager->playerEntry->rank, 900);
    panel->leaderboardManager->AddPlayerCups(15);
    EXPECT_EQ(panel->leaderboardManager->playerEntry->rank, 770);
    EXPECT_TRUE(panel->isAnimatingRankChange);
    // Counted while the climb runs, so an equal count afterwards shows that the second call
    // started no tween.
    const auto sequences = engine::Tweens::TotalActiveTweens();
    panel->AnimatePlayerRankChange(900, 770); // within the first frame: ignored
    EXPECT_EQ(engine::Tweens::TotalActiveTweens(), sequences);
    engine::ScrollRect* scroll = panel->scrollRect.get();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.f, 0.01f);
    int target = -1;
    for (std::size_t i = 0; i < panel->items.size() && target < 0; ++i)
        if (panel->items[i]->entry->rank == 770) target = static_cast<int>(i);
    ASSERT_GE(target, 0);
    // Worked out before the scroll moves, to be compared with where the list comes to rest.
    const float expected =
        panel->CalculateScrollPosition(target, panel->items, scroll, scroll->content.get());
    LeaderBoardItem* flying = panel->externalPlayerItem.get();
    h.StepSeconds(0.32);
    EXPECT_TRUE(flying->gameObject()->activeSelf());
    EXPECT_NEAR(flying->transform()->localScale().x, LeaderBoardPanel::kFlyScale, 0.05f);
    EXPECT_FALSE(panel->isAnimatingRankChange); // cleared a frame after the start; the tweens go on
    // 1.32 s after the start, inside the scroll that runs from 0.3 to 1.8 s, so the list has left
    // the bottom but need not have arrived.
    h.StepSeconds(1.0);
    EXPECT_GT(scroll->verticalNormalizedPosition(), 0.05f);
    h.StepSeconds(0.5); // 1.82 s: the scroll has arrived
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), expected, 0.01f);
    // At 3.02 s the flying row is hidden and back at scale 1, ready for the next climb, and the
    // player's own row is showing in the list.
    h.StepSeconds(1.2);
    EXPECT_FALSE(flying->gameObject()->activeSelf());
    EXPECT_NEAR(flying->transform()->localScale().x, 1.f, 0.01f);
    EXPECT_TRUE(panel->items[static_cast<std::size_t>(LeaderBoardManager::PLAYER_POSITION)]
                    ->gameObject()
                    ->activeSelf());
}

// With neither list showing nothing would clear the flag, and every later climb would be ignored.
TEST_F(LeaderBoardPanelTest, AClimbWithNoListShowingLeavesTheNextClimbFree) {
    panel->leaderboardPanel1->SetActive(false);
    panel->leaderboardPanel2->SetActive(false);
    // Called directly, as no list is there to run the animation; the flag must be clear again when
    // the call returns.
    panel->AnimatePlayerRankChange(1000, 900);
    EXPECT_FALSE(panel->isAnimatingRankChange);
    panel->leaderboardPanel1->SetActive(true);
    panel->leaderboardManager->AddPlayerCups(15);
    panel->HideBG();
    h.StepSeconds(1);
    // The second award moves the player from rank 900 to 770, and the flag goes up only if the
    // earlier call left it clear.
    panel->leaderboardManager->AddPlayerCups(15);
    EXPECT_TRUE(panel->isAnimatingRankChange);
}

// The refill brings the shop's cups onto the board before the sync, so the sync finds nothing to add.
TEST_F(LeaderBoardPanelTest, CupsTheBoardHasNotSeenAreBookedOnceByEitherView) {
    panel->leaderboardManager->AddPlayerCups(15);
    // Changes the profile alone, so the board is 15 cups behind.
    gm->PlayerProfile->CupPoint = 30;
    panel->HideBG();
    h.StepSeconds(1);
    EXPECT_EQ(gm->PlayerProfile->CupPoint, 30);
    // 30 cups rank 770. Booking the missing 15 twice would make 45 on the board, and adding them
    // to the profile as well would fail the check above.
    EXPECT_EQ(panel->leaderboardManager->playerEntry->rank, 770);
    gm->PlayerProfile->CupPoint = 45;
    // The same through the full list: 45 in the profile against 30 on the board, so 15 are booked
    // once more.
    panel->ShowBG();
    h.StepSeconds(1);
    EXPECT_EQ(gm->PlayerProfile->CupPoint, 45);
    EXPECT_EQ(panel->leaderboardManager->playerEntry->cupPoints, 45);
}

TEST_F(LeaderBoardPanelTest, OpeningTheFullListTwiceRedrawsTheBotsFlags) {
    panel->ShowBG();
    h.StepSeconds(1);
    EXPECT_TRUE(ui.IsVisible("UI/Canvas/LeaderBoardPanel/xbutton"));
    EXPECT_EQ(Placements(framework::AdsType::MREC).back(), LeaderBoardPanel::kPlacement);
    const std::vector<std::string> first = BotFlags(panel->items2);
    // 31 rows less the player's own.
    ASSERT_EQ(first.size(), 30u);
    EXPECT_FALSE(first.front().empty());
    ASSERT_TRUE(ui.Click("UI/Canvas/LeaderBoardPanel/xbutton"));
    h.StepSeconds(1);
    EXPECT_FALSE(panel->IsVisible());
    panel->ShowBG();
    h.StepSeconds(1);
    // The random sequence runs on between the openings, so the same 30 flags again would mean that
    // nothing was redrawn.
    EXPECT_NE(BotFlags(panel->items2), first);
}

} // namespace
