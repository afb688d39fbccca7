// The laundry box, the jetpack and the weapon triggers.
#include "PrisonFixture.h"

#include "modes/prison/props/PickUps.h"

#include "shell/player/PlayerHealth.h"
#include "shell/player/PlayerWeapons.h"

#include "engine/physics/CapsuleCollider.h"

namespace {

namespace F = prison::Fennick_reskin;

// Plays the pick-ups against the hub's player: trigger calls are made directly with his collider,
// the HUD button is clicked through the UI, and frames are stepped so that delayed effects can
// happen. The helper fills a box with two lids, a hidden effect and an item, and its flag selects
// what opening brings: a pickaxe, or death for an armed player. Results are read back from the
// player, the HUD and the stored prefs.
class PickUpsTest : public prisontest::CourseProps {
protected:
    F::BoxPickAxe* Box(bool pickaxe) {
        auto* box = Prop<F::BoxPickAxe>(pickaxe ? "pickaxeBox" : "trapBox");
        box->isPickAxe = pickaxe;
        for (const char* n : {"lid1", "lid2"})
            box->lids.emplace_back(engine::GameObject::Create(n));
        box->EffectExplosion = {engine::GameObject::Create("fx")};
        // Hidden at first, so that finding it active later proves that opening the box turned it
        // on.
        box->EffectExplosion[0]->SetActive(false);
        box->ItemInBox = engine::GameObject::Create("item");
        return box;
    }
};

TEST_F(PickUpsTest, TheLaundryBoxOpensLidByLidThenArmsThenShowsItsBlast) {
    F::BoxPickAxe* box = Box(true);
    box->OnTriggerEnter(PlayerCollider());
    EXPECT_TRUE(Hud().BtnOpenBoxLaundryRoom->activeSelf());
    box->OnTriggerExit(PlayerCollider());
    EXPECT_FALSE(Hud().BtnOpenBoxLaundryRoom->activeSelf());
    box->OnTriggerEnter(PlayerCollider());
    const engine::testing::UiResult click = ui.Click("UI/Canvas/buttonController/BtnOpenBoxLaundryRoom");
    ASSERT_TRUE(click) << click.error;
    EXPECT_FALSE(box->lids[0]->activeSelf());
    EXPECT_TRUE(box->lids[1]->activeSelf()) << "one lid a frame";
    h.Step(1);
    EXPECT_FALSE(box->lids[1]->activeSelf());
    // The waits bracket the delays: counted from the second lid, the weapon comes between 0.15 s
    // and 0.25 s, and the blast by 0.37 s.
    h.StepSeconds(0.15);
    EXPECT_NE(Player().WeaponType, shell::WeaponType::Pickaxe);
    h.StepSeconds(0.1);
    EXPECT_EQ(Player().WeaponType, shell::WeaponType::Pickaxe);
    EXPECT_EQ(Stored("wa"), 5);
    EXPECT_FALSE(box->EffectExplosion[0]->activeSelf());
    h.StepSeconds(0.12);
    EXPECT_TRUE(box->EffectExplosion[0]->activeSelf());
    EXPECT_FALSE(box->ItemInBox->activeSelf());
    EXPECT_FALSE(Hud().BtnOpenBoxLaundryRoom->activeSelf());
    box->OnTriggerEnter(PlayerCollider());
    EXPECT_FALSE(Hud().BtnOpenBoxLaundryRoom->activeSelf()) << "an open box offers nothing";
}

TEST_F(PickUpsTest, TheTrapBoxKillsOnlyAnArmedPlayerWhoCanMove) {
    // A new box is built for each pass because opening uses one up, and the player is revived so
    // that an earlier death cannot decide the result.
    for (const bool armed : {false, true}) {
        Player().Revive();
        Player().playerHealth->isTrigger = armed;
        F::BoxPickAxe* box = Box(false);
        Player().OpenBoxLaundryRoom(box->gameObject());
        h.StepSeconds(0.5);
        EXPECT_EQ(Player().isDie, armed);
    }
}

TEST_F(PickUpsTest, TheJetpackFliesFifteenSecondsAndTheExitPutsAWeaponAway) {
    auto* jet = Prop<F::JetPack>("jetPack");
    jet->listeffect = {engine::GameObject::Create("flame")};
    Player().isFlying = true;
    // The two waits end at 14.9 s and 15.1 s, on either side of the limit.
    h.StepSeconds(14.9);
    EXPECT_TRUE(jet->gameObject()->activeSelf());
    EXPECT_TRUE(jet->listeffect[0]->activeSelf()) << "the flame while flying";
    h.StepSeconds(0.2);
    EXPECT_FALSE(Player().isFlying);
    EXPECT_FALSE(jet->gameObject()->activeSelf());

    auto* exit = Prop<F::TriggerSetNoneWeapon>("exit");
    exit->OnTriggerEnter(PlayerCollider());
    EXPECT_TRUE(exit->gameObject()->activeSelf()) << "no weapon: it stays";
    Player().playerWeapons->ChangeWeapon(shell::WeaponType::Pickaxe);
    exit->OnTriggerEnter(PlayerCollider());
    EXPECT_EQ(Player().WeaponType, shell::WeaponType::None);
    // Stored returns -100 for a missing key, so 0 means that the empty hand was really saved.
    EXPECT_EQ(Stored("wa"), 0);
    EXPECT_FALSE(exit->gameObject()->activeSelf());
}

} // namespace
