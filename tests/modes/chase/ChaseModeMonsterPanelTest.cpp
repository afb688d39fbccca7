/*
 * Covers the roster screen that draws three monsters for a chase round: the roll with its
 * Legendary middle slot, the shuffle of silhouettes, the reveal, the re-roll of a single card and
 * the rarity colours. SetInfo makes the roll and starts the shuffle, so tests step the clock past
 * the reveal before they look at the real cards and buttons. The rolled list is the game manager's
 * selectedMonsters, and a slot's position in it is also the index of its card, its silhouette and
 * its preview figure.
 */
#include "ChaseFixture.h"

#include "modes/chase/UI/ChaseModeMonsterPanel.h"

#include "shell/datas/RawMonsterDataData.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"

#include "engine/prefs/Prefs.h"
#include "engine/render/Sprite.h"
#include "engine/ui/SpriteRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace chasetest;
using chase::ChaseModeMonsterPanel;

namespace {

class ChaseModeMonsterPanelTest : public ChaseWorld {
protected:
    ChaseModeMonsterPanel* Roster() const {
        return dynamic_cast<ChaseModeMonsterPanel*>(Ui().chaseModeMonsterPanel.get());
    }
    shell::TungTungChaseProfile& Profile() const { return gm->PlayerProfile->TungTungChaseProfile; }
    // Only these roster rows are unlocked from the start.
    void UnlockedRows(std::set<MonsterType> rows) {
        // Rows not named are locked, which takes back the roster's own defaults. Monsters unlocked
        // in the profile are counted besides these rows.
        for (shell::RawMonsterData& row : gm->rawMonsterData.rawMonsterDatas)
            row.UnlockType =
                rows.count(row.MonsterType) ? shell::UnlockType::Unlocked : shell::UnlockType::Locked;
    }
    bool Revealed() const { return Roster()->monsterItemHolder->activeSelf(); }
    // Equal entries collapse in a set, so a set as large as the roll proves that no monster was
    // drawn twice.
    static std::set<MonsterType> AsSet(const std::vector<MonsterType>& v) { return {v.begin(), v.end()}; }
};

// The built roster unlocks five rows, none Legendary; the profile's first unlock is LiriliLarila.
TEST_F(ChaseModeMonsterPanelTest, TheMiddleCardTakesALegendaryMonsterAndWithoutOneTheRollSaysSo) {
    ChaseModeMonsterPanel* roster = Roster();
    ASSERT_NE(roster, nullptr);
    const std::vector<MonsterType> five = ChaseModeMonsterPanel::GetUnlockedMonsterTypes();
    EXPECT_EQ(five.size(), 5u);
    // With no Legendary monster to draw, the roll still fills three different slots and only logs
    // a warning about the middle one.
    const std::vector<MonsterType> roll = roster->SelectRandomMonsters(five, 3);
    EXPECT_EQ(AsSet(roll).size(), 3u);
    EXPECT_TRUE(h.Logged("ChaseModeMonsterPanel: No Legendary monsters available for middle slot.",
                         engine::LogLevel::Warning));
    EXPECT_EQ(gm->selectedMonsters, roll) << "one list with the game manager's";

    // A monster unlocked through the profile comes after the roster's own rows, hence the check on
    // the last entry.
    Profile().UnlockMonster(MonsterType::LiriliLarila);
    const std::vector<MonsterType> six = ChaseModeMonsterPanel::GetUnlockedMonsterTypes();
    ASSERT_EQ(six.back(), MonsterType::LiriliLarila);
    std::set<MonsterType> sides;
    // LiriliLarila is the one Legendary monster here, so it must hold the middle in each roll, and
    // being used there it may not appear at a side. The left slot has five others to draw from;
    // seeing more than two of them rules out a fixed order or a mere swap of sides.
    for (int i = 0; i < 40; ++i) {
        const std::vector<MonsterType> r = roster->SelectRandomMonsters(six, 3);
        ASSERT_EQ(r.size(), 3u);
        EXPECT_EQ(r[1], MonsterType::LiriliLarila);
        EXPECT_EQ(AsSet(r).size(), 3u);
        sides.insert(r[0]);
    }
    EXPECT_GT(sides.size(), 2u) << "the sides are drawn at random";

    // Two monsters for three slots give a shorter list: no slot is padded and no monster repeated.
    const std::vector<MonsterType> two = roster->SelectRandomMonsters({MonsterType::man, MonsterType::ZK}, 3);
    EXPECT_EQ(two.size(), 2u);
    EXPECT_TRUE(h.Logged("ChaseModeMonsterPanel: Not enough monsters to fill 3 slots. Selected: 2",
                         engine::LogLevel::Warning));
}

// 20 steps of 0.1 s and half a second's settle, then the real cards with the buttons and the stored names;
// the middle card a Legendary one.
TEST_F(ChaseModeMonsterPanelTest, TheRevealComesAfterTheShuffleAndOnlyThenStoresTheUnlockedNames) {
    // With a single Legendary monster unlocked the middle card is certain, although the roll is
    // random; the name and rarity checks below rely on that.
    Profile().UnlockMonster(MonsterType::LiriliLarila);
    ASSERT_EQ(Roster()->botPreviews.size(), 3u);
    ASSERT_EQ(Roster()->monsterItems.size(), 3u);
    ASSERT_EQ(Roster()->unknownsItem.size(), 3u);
    Roster()->SetInfo();
    EXPECT_TRUE(controller->BotHolder->activeSelf());
    EXPECT_FALSE(Roster()->_btnContinue->interactable());
    // The shuffle and its settle take 20 * 0.1 + 0.5 = 2.5 s. 2.45 s stops just short of the
    // reveal, and the next 0.6 s goes past it.
    h.StepSeconds(2.45);
    EXPECT_FALSE(Revealed());
    EXPECT_FALSE(engine::Prefs::HasKey(ChaseModeMonsterPanel::UNLOCKED_MONSTERS_KEY));
    h.StepSeconds(0.6);
    ASSERT_TRUE(Revealed());
    EXPECT_FALSE(Roster()->unknownItemHolder->activeSelf());
    EXPECT_TRUE(Roster()->_btnContinue->interactable());
    EXPECT_TRUE(Roster()->_btnChangeAll->interactable());
    // The stored text names the six unlocked monsters, not the three rolled: the roster's rows in
    // their order, then the one from the profile.
    EXPECT_EQ(
        engine::Prefs::GetString(ChaseModeMonsterPanel::UNLOCKED_MONSTERS_KEY),
        "TralaleloTralala,RozaRoviZizav,BOMBARDIROCROCODILO,CHIMPANZINIBANANINI,BONECAAMBALABU,LiriliLarila");
    EXPECT_EQ(Roster()->monsterItems[1]->monsterName->text(), "Lirililarila");
    EXPECT_EQ(Roster()->monsterItems[1]->rariTy->text(), "Legendary");
    // Each slot shows the figure of its card's monster.
    for (int i = 0; i < 3; ++i) {
        const MonsterType shown = gm->selectedMonsters[i];
        EXPECT_TRUE(Roster()->botPreviews[i]->monsterPreviewMap[shown]->activeSelf());
    }
    // Continue puts the preview figures away but must leave the roll alone, since the round to
    // come is played with it.
    Roster()->Continue();
    EXPECT_FALSE(controller->BotHolder->activeSelf());
    EXPECT_EQ(gm->selectedMonsters.size(), 3u) << "the roll stays for the map selection";
}

// Without silhouettes every card's step logs: 20 shuffle steps and the settle, on each of the three cards.
TEST_F(ChaseModeMonsterPanelTest, TheShuffleTakesExactlyTwentySteps) {
    // With the icons gone, a card logs one line whenever it should change its silhouette, so the
    // log counts the steps: 3 cards * (20 + 1) = 63. The 4 s leave time for a surplus step to show
    // up.
    gm->SpriteCollection.UnKnownMonsterIcons.clear();
    Roster()->SetInfo();
    h.StepSeconds(4);
    EXPECT_TRUE(Revealed());
    EXPECT_EQ(h.CountLogged("ChasModeMonsterItemUnknown: No unknown icon for MonsterType"), 3 * 21);
}

TEST_F(ChaseModeMonsterPanelTest, WithFewerThanThreeUnlockedTheSilhouettesStayAndNothingIsStored) {
    UnlockedRows({MonsterType::TralaleloTralala, MonsterType::RozaRoviZizav});
    Roster()->SetInfo();
    // Past the usual 2.5 s, so cards still hidden now are held back and not just late.
    h.StepSeconds(3);
    EXPECT_TRUE(h.Logged("ChaseModeMonsterPanel: Only 2 unlocked monsters found, need 3.",
                         engine::LogLevel::Warning));
    EXPECT_FALSE(Revealed());
    EXPECT_TRUE(Roster()->unknownItemHolder->activeSelf());
    EXPECT_FALSE(Roster()->_btnContinue->interactable());
    EXPECT_FALSE(engine::Prefs::HasKey(ChaseModeMonsterPanel::UNLOCKED_MONSTERS_KEY));
}

TEST_F(ChaseModeMonsterPanelTest, ACardReRollNeverTakesAnotherCardsMonster) {
    // Four monsters for three cards leave exactly one spare, so a re-roll of card 0 has two
    // possible results: the monster it already shows or the spare.
    UnlockedRows({MonsterType::TralaleloTralala, MonsterType::RozaRoviZizav, MonsterType::BOMBARDIROCROCODILO,
                  MonsterType::CHIMPANZINIBANANINI});
    Roster()->SetInfo();
    h.StepSeconds(3.1);
    ASSERT_TRUE(Revealed());
    std::set<MonsterType> drawn;
    for (int i = 0; i < 40; ++i) {
        // This has to be a copy, as the re-roll changes the shared list and a reference would show
        // the new values on both sides.
        const std::vector<MonsterType> before = gm->selectedMonsters;
        Roster()->monsterItems[0]->ReRandoMonster();
        const std::vector<MonsterType>& after = gm->selectedMonsters;
        EXPECT_EQ(after[1], before[1]);
        EXPECT_EQ(after[2], before[2]);
        EXPECT_NE(after[0], after[1]);
        EXPECT_NE(after[0], after[2]);
        drawn.insert(after[0]);
        // The card's name and the preview figure must follow the new monster, not just the list.
        const shell::RawMonsterData* row = gm->rawMonsterData.Find(after[0]);
        EXPECT_EQ(Roster()->monsterItems[0]->monsterName->text(), row->Name);
        EXPECT_TRUE(Roster()->botPreviews[0]->monsterPreviewMap[after[0]]->activeSelf());
    }
    // Forty draws between two results make it practically certain that both turn up.
    EXPECT_EQ(drawn.size(), 2u) << "its own monster and the one no card shows";
}

TEST_F(ChaseModeMonsterPanelTest, RarityColoursTheLabelAndAnUnknownRarityWhitensBoth) {
    chase::ChaseModeMonsterItem* card = Roster()->monsterItems[0].get();
    struct Case {
        MonsterType type;
        engine::Color color;
    };
    // The channels are byte values divided by 255, which a float cannot hold exactly, so they are
    // compared within a small tolerance.
    const Case cases[] = {{MonsterType::TralaleloTralala, {0, 196 / 255.f, 1, 1}},
                          {MonsterType::RozaRoviZizav, {1, 103 / 255.f, 245 / 255.f, 1}},
                          {MonsterType::LiriliLarila, {1, 196 / 255.f, 36 / 255.f, 1}}};
    for (const Case& c : cases) {
        card->SetInfo(c.type);
        EXPECT_NEAR(card->rariTy->color().r, c.color.r, 1e-4);
        EXPECT_NEAR(card->rariTy->color().g, c.color.g, 1e-4);
        EXPECT_NEAR(card->rariTy->color().b, c.color.b, 1e-4);
        EXPECT_EQ(card->monsterImg->sprite(),
                  engine::SpriteRegistry::Find("monster_" + std::string(shell::EnumName(c.type))));
    }
    // Blackened first, so that a white name afterwards proves SetInfo wrote it. The rarity label
    // needs no such step: the last case left its green at 196 / 255.
    card->monsterName->SetColor({0, 0, 0, 1});
    // The cast puts in a number meant to match no rarity, which sends SetInfo to its fallback
    // colour. The row changed has to be that of the monster set next.
    gm->rawMonsterData.rawMonsterDatas[0].RarityType = static_cast<shell::RarityType>(7);
    card->SetInfo(MonsterType::TralaleloTralala);
    EXPECT_EQ(card->monsterName->color().r, 1.f);
    EXPECT_EQ(card->rariTy->color().g, 1.f);
}

// Opened by Replay while the map still stands: the card that rolled the forced monster shows its silhouette
// through every step of the shuffle.
TEST_F(ChaseModeMonsterPanelTest, TheForcedMonstersSilhouetteHoldsThroughTheShuffle) {
    // Exactly as many monsters as cards, so the roll must include RozaRoviZizav; with more
    // unlocked it could be missing and the search below would fail.
    UnlockedRows(
        {MonsterType::TralaleloTralala, MonsterType::RozaRoviZizav, MonsterType::BOMBARDIROCROCODILO});
    // The forced monster is a field of the map's controller, which exists only once a map is
    // entered, and it has to be set before SetInfo starts the shuffle.
    ASSERT_TRUE(Enter(1));
    Map()->forcedMonsterType = MonsterType::RozaRoviZizav;
    Roster()->SetInfo();
    h.Step(1);
    // Which slot rolled the forced monster is random, so it is looked up; its offset in the list
    // gives the silhouette card to watch.
    const auto at =
        std::find(gm->selectedMonsters.begin(), gm->selectedMonsters.end(), MonsterType::RozaRoviZizav);
    ASSERT_NE(at, gm->selectedMonsters.end());
    chase::ChasModeMonsterItemUnknown* held = Roster()->unknownsItem[at - gm->selectedMonsters.begin()].get();
    const auto silhouette = engine::SpriteRegistry::Find("monster_RozaRoviZizav_unknown");
    // Looks before it steps, once for each 0.1 s step, so a silhouette that changed for even a
    // single step would be noticed.
    for (int step = 0; step < 20; ++step) {
        EXPECT_EQ(held->unKnownMonsterIcon->sprite(), silhouette) << step;
        h.StepSeconds(0.1);
    }
}

} // namespace
