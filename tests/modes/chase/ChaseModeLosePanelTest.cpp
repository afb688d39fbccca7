/*
 * Puts chase rounds of chosen lengths through the results panel over a running hub and checks what
 * they leave behind: banked seconds, unlocked monsters, cups, and the hub's state after a replay
 * is abandoned. A test seeds the profile, shows the panel and steps the clock past its animation
 * before reading labels and fills. Panel, profile and game manager live on between the cases of
 * one test, so the loops hide the panel and reset or re-read what they compare.
 */
#include "ChaseFixture.h"

#include "modes/chase/UI/ChaseModeLosePanel.h"
#include "modes/chase/UI/ChaseModeMonsterPanel.h"

#include "shell/datas/RawMonsterDataData.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/ui/BarPanel.h"
#include "shell/ui/HomePanel.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace chasetest;
using chase::ChaseModeLosePanel;

namespace {

class ChaseModeLosePanelTest : public ChaseWorld {
protected:
    ChaseModeLosePanel* Results() const {
        return dynamic_cast<ChaseModeLosePanel*>(Ui().chaseModeLosePanel.get());
    }
    shell::TungTungChaseProfile& Profile() const { return gm->PlayerProfile->TungTungChaseProfile; }
    // The results of a round of `seconds` with `banked` seconds toward the first target.
    void Show(float banked, float seconds) {
        // Replaces whatever an earlier round banked, so the sum shown depends on the two arguments
        // alone.
        Profile().UnlockProgress = banked;
        Results()->ShowLosePanel(seconds);
        // Outlasts the count-up, which another test here expects to be over after one frame and
        // 0.6 s.
        h.StepSeconds(0.7);
    }
    std::string NextText() const { return Results()->timeToNextUnlockText->text(); }
};

TEST_F(ChaseModeLosePanelTest, ARoundBanksItsSecondsAndAFullBarUnlocksWithoutCarryingTheSurplus) {
    struct Case {
        float banked, seconds;
        const char* text;
        float fill;
        bool unlocks;
    };
    // 50 + 30 = 80 passes the 60 needed: the monster unlocks, the 20 left over are dropped and the
    // label moves on to the next target, 120. 10 + 20 = 30 of 60 fills half the bar.
    const Case cases[] = {
        {50, 30, "0 / 120", 0, true}, {10, 20, "30 / 60", 0.5f, false}, {0, 0, "0 / 60", 0, false}};
    for (const Case& c : cases) {
        // The first case unlocks LiriliLarila; without this reset the second would count toward
        // the 120-second target.
        Profile().ResetUnlockProgress();
        Profile().UnlockedMonsters = {MonsterType::TralaleloTralala};
        Profile().NextMonsterToUnlock = MonsterType::LiriliLarila;
        Profile().Save();
        Show(c.banked, c.seconds);
        EXPECT_EQ(NextText(), c.text) << c.banked << " + " << c.seconds;
        EXPECT_NEAR(Results()->progressBar->fillAmount(), c.fill, 1e-4);
        const bool unlocked = Profile().UnlockedMonsters.back() == MonsterType::LiriliLarila;
        EXPECT_EQ(unlocked, c.unlocks);
        EXPECT_EQ(Profile().UnlockProgress, c.unlocks ? 0.f : c.banked + c.seconds);
        EXPECT_EQ(Results()->timePlayedText->plainText(),
                  std::to_string(static_cast<int>(c.seconds)) + "\nseconds");
        if (c.unlocks) {
            // The target has moved on by one, while the milestone cards start with the monster
            // just unlocked, followed by the next two.
            EXPECT_EQ(Profile().NextMonsterToUnlock, MonsterType::AngryTOVRA);
            EXPECT_EQ(Results()->milestoneItems[0]->txName->text(), "Lirililarila");
            EXPECT_EQ(Results()->milestoneItems[1]->txName->text(), "Angrytovra");
            EXPECT_EQ(Results()->milestoneItems[2]->txName->text(), "Clowny");
        }
        Results()->Hide();
        h.StepSeconds(0.3);
    }
}

// The bar starts where the banked seconds were before the round, and a due unlock lands in the frame the
// count-up ends, whatever the sum's rounding.
TEST_F(ChaseModeLosePanelTest, TheBarStartsFromTheBankedSecondsAndADueUnlockAlwaysLands) {
    // 58 + 17.3 = 75.3 passes 60, so an unlock is due. The bar is then expected to start at 42.7 /
    // 60, about 0.71, and not at 58 / 60: it starts one round's length short of full, so counting
    // up 17.3 s ends exactly at the target. The tolerance leaves room for what the first frame
    // adds.
    Profile().UnlockProgress = 58;
    Results()->ShowLosePanel(17.3f);
    h.Step(1);
    EXPECT_NEAR(Results()->progressBar->fillAmount(), (60 - 17.3f) / 60, 0.03f) << "from 60 - T";
    h.StepSeconds(0.6);
    EXPECT_EQ(Profile().UnlockedMonsters.back(), MonsterType::LiriliLarila);
    EXPECT_EQ(NextText(), "0 / 120");
}

TEST_F(ChaseModeLosePanelTest, ACupPerTenSecondsBookedAfterTheFlyInAndNoGold) {
    struct Case {
        float seconds;
        int cups;
    };
    // Part of a ten is worth nothing: 59.9 s gives 5 cups and 9.5 s none. The seconds label cuts
    // off the same way, to 59 and 9.
    for (const Case c : {Case{59.9f, 5}, Case{9.5f, 0}}) {
        // Read before the panel opens, so the differences below count this round alone.
        const int cups = gm->PlayerProfile->CupPoint, gold = gm->PlayerProfile->Gold;
        Show(0, c.seconds);
        EXPECT_EQ(Results()->timePlayedText->plainText(),
                  std::to_string(static_cast<int>(c.seconds)) + "\nseconds");
        h.StepSeconds(3);
        EXPECT_EQ(gm->PlayerProfile->CupPoint - cups, c.cups) << c.seconds;
        EXPECT_EQ(gm->PlayerProfile->Gold, gold);
        Results()->Hide();
    }
}

// With no row for the target nothing is required: the bar is full exactly when the unlock is due.
TEST_F(ChaseModeLosePanelTest, WithNothingRequiredTheFillIsWholeOrEmptyNeverNaN) {
    // 0 / 0 would be NaN, so with nothing required the sign of the progress decides: 0 counts as
    // full, -1 as empty. Otherwise it is the ratio, capped at 1, as 90 of 60 shows.
    EXPECT_EQ(ChaseModeLosePanel::Fill(0, 0), 1.f);
    EXPECT_EQ(ChaseModeLosePanel::Fill(-1, 0), 0.f);
    EXPECT_EQ(ChaseModeLosePanel::Fill(30, 60), 0.5f);
    EXPECT_EQ(ChaseModeLosePanel::Fill(90, 60), 1.f);
    for (shell::RawMonsterData& row : gm->rawMonsterData.rawMonsterDatas)
        if (row.RarityType == shell::RarityType::Legendary) row.RarityType = shell::RarityType::Epic;
    // The row goes by its position, so another order of the built roster would remove a different
    // monster here.
    gm->rawMonsterData.rawMonsterDatas.erase(gm->rawMonsterData.rawMonsterDatas.begin() + 4); // LiriliLarila
    Show(0, 12);
    EXPECT_FALSE(std::isnan(Results()->progressBar->fillAmount()));
    EXPECT_FALSE(std::isnan(Profile().UnlockProgress));
    // With nothing required the 12 s are enough at once, and progress returns to 0 as after any
    // unlock.
    EXPECT_EQ(Profile().UnlockProgress, 0.f);
}

// Replay opens the roster while the map and its controller still stand; Back on the roster then gives the
// hub back as the way home does, without unloading anything.
TEST_F(ChaseModeLosePanelTest, ReplayKeepsTheControllerForTheShuffleAndBackRestoresTheHub) {
    ASSERT_TRUE(Enter(1));
    Ui().chaseModeTimeCount->Hide();
    Results()->ShowLosePanel(4);
    h.StepSeconds(0.7);
    Results()->OnReplay();
    // Checked before another frame runs: the controller must outlive the call itself, and the
    // unload may finish in the frames waited for below.
    EXPECT_NE(Map(), nullptr);
    auto* roster = dynamic_cast<chase::ChaseModeMonsterPanel*>(Ui().chaseModeMonsterPanel.get());
    EXPECT_TRUE(roster->IsVisible());
    EXPECT_FALSE(controller->chaseModePlayer->gameObject()->activeSelf());
    EXPECT_TRUE(h.StepUntil([&] { return Map() == nullptr; }, 600)) << "the map is unloaded";
    roster->GoBackHome();
    h.Step(2);
    // Player, camera and audio listener exist once for the hub and once for the chase; the checks
    // on the cameras and listeners make sure that one of each pair is on and the other off.
    EXPECT_TRUE(controller->player->gameObject()->activeSelf());
    EXPECT_TRUE(controller->cam->activeSelf());
    EXPECT_FALSE(controller->camChaseMode->activeSelf());
    EXPECT_TRUE(controller->audioListener->enabled());
    EXPECT_FALSE(controller->audioListenerChaseMode->enabled());
    EXPECT_EQ(controller->GameType, shell::GameType::None);
    EXPECT_TRUE(Ui().BarPanel->IsVisible());
    EXPECT_TRUE(Ui().HomePanel->IsVisible());
    EXPECT_FALSE(controller->BotHolder->activeSelf());
}

} // namespace
