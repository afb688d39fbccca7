/*
 * Drives camera men, heal box unlocks and homing missiles in a running match. Sending the player's
 * collider into a trigger starts an unlock, either free or through a ring and a rewarded ad; an
 * unlocked camera man then takes a spot near the player, walks there and fires at a boss in range.
 * The fixture passes the intro first. Tests that care about targets park the bosses and bring back
 * only those they place, so damage can be traced to a known missile.
 */
#include "ToiletWarFixture.h"

#include "modes/Toilet_war/CameraManTw/CameraManDamageable.h"
#include "modes/Toilet_war/CameraManTw/RadialProcess.h"
#include "modes/Toilet_war/CameraManTw/TwCameraManAnimator.h"
#include "modes/Toilet_war/CameraManTw/TwCameraManBehavior.h"
#include "modes/Toilet_war/CameraManTw/TwCameraManController.h"
#include "modes/Toilet_war/Object/TWHealBox.h"
#include "modes/Toilet_war/TWMissile.h"
#include "modes/Toilet_war/UI/TWHealBarBoss.h"

#include "shell/datas/BuildConstants.h"
#include "shell/datas/CameramanPoints.h"

#include "framework/ads/AdManager.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"

#include <algorithm>

using namespace twtest;
using shell::AiState;
using Toilet_war::TwCameraManController;
using Toilet_war::TWHealBox;
using Toilet_war::TWMissile;

namespace {

class ToiletWarAllies : public ToiletWarMatch {
protected:
    void SetUp() override {
        ToiletWarMatch::SetUp();
        StartMatch();
        PastIntro();
    }
    // Null if the listed object is not a TwCameraManController; an index past the end throws
    // instead of reading beyond the list.
    TwCameraManController* Man(std::size_t i) const {
        return dynamic_cast<TwCameraManController*>(Match()->listCameraManController.at(i).get());
    }
    engine::Collider* PlayerCollider() const { return Player()->GetComponent<engine::Collider>(); }
    void Reward(bool granted) { framework::AdManager::Instance()->isFakeReward = granted; }
    // Camera men and heal boxes ask for their ads under this same placement, and the count runs on
    // through the test, so callers compare it with an earlier reading.
    static int HpJuiceAds() {
        const auto p = Placements(framework::AdsType::Rewarded);
        return static_cast<int>(std::count(p.begin(), p.end(), "reward_hp_juice"));
    }
    // Bosses out of the way: inactive, so no search finds them, yet listed, so the match plays on.
    void ParkBosses() {
        for (TwBossToiletController* boss : Bosses())
            boss->gameObject()->SetActive(false);
    }
    // The first boss at `at`, standing still.
    TwBossToiletController* StillBoss(const engine::Vector3& at, int hp) {
        return Still(Bosses().front(), at, hp);
    }
    // The boss may be parked, so it is woken first. Its brain and its agent are stopped before the
    // move so that neither can walk it off the given spot. Hp is written directly and may exceed
    // what a boss spawns with.
    static TwBossToiletController* Still(TwBossToiletController* boss, const engine::Vector3& at, int hp) {
        boss->gameObject()->SetActive(true);
        boss->behaviour->Stop();
        if (boss->agent) boss->agent->SetEnabled(false);
        boss->transform()->SetPosition(at);
        boss->Hp = hp;
        return boss;
    }
    // Inactive objects are left out, so missiles already back in the pool are not counted.
    static std::vector<TWMissile*> Missiles() { return engine::FindObjectsOfType<TWMissile>(false); }
    static bool IsMove(TwCameraManController* man) { return man->Animator->animator->GetBool("IsMove"); }
};

} // namespace

TEST_F(ToiletWarAllies, TheSceneHoldsTwoLockedCameraMenInTheirZones) {
    ASSERT_EQ(Match()->listCameraManController.size(), 2u);
    for (std::size_t i : {0u, 1u}) {
        TwCameraManController* man = Man(i);
        ASSERT_NE(man, nullptr);
        EXPECT_EQ(man->Hp, 5);
        EXPECT_EQ(man->MaxHp, 5);
        EXPECT_EQ(man->rangeAttack, 3);
        EXPECT_EQ(man->TargetLayer, shell::BuildConstants::Layers::BotToiletMask);
        EXPECT_EQ(man->behavior->CurrentState, AiState::Idle);
        // A locked camera man stays on the Default layer; unlocking moves it to BotDamgeable.
        EXPECT_EQ(man->gameObject()->layer, shell::BuildConstants::Layers::Default);
        EXPECT_FALSE(man->healthBar->gameObject()->activeSelf());
        EXPECT_TRUE(man->helpGo->activeSelf()) << "the first unlock is free";
        EXPECT_FALSE(man->radialProcess->gameObject()->activeSelf());
        EXPECT_FALSE(man->agent->enabled());
    }
    const engine::Vector3 start = Match()->playerStartPos->position();
    EXPECT_LT(engine::Distance(Man(0)->transform()->position(), start + engine::Vector3(0, 0, 4)), 0.01f);
    EXPECT_LT(engine::Distance(Man(1)->transform()->position(), start + engine::Vector3(-4, 0, 0)), 0.01f);
    EXPECT_LT(
        engine::Distance(Match()->_listSpawnHealBox.at(1)->position(), start + engine::Vector3(4, 0, 0)),
        0.01f);
}

// Camera man or heal box x saved free flag x the player staying or leaving before the ring ends x the ad
// paying or not.
TEST_F(ToiletWarAllies, UnlockTable) {
    ParkBosses();
    struct Case {
        bool cameraMan, free, leaves, rewarded;
        bool unlocked;
        int ads;
    };
    // Leaving early is where the two differ. With no free use and a paying ad, a camera man left
    // at 0.3 s resets its ring, asks for no ad and stays locked (false, 0), while a heal box in
    // the same row drains its ring to the end, asks for one ad and is used (true, 1).
    const Case cases[] = {
        {true, true, false, false, true, 0},  {true, true, true, false, true, 0},
        {true, false, false, true, true, 1},  {true, false, false, false, false, 1},
        {true, false, true, true, false, 0},  {false, true, false, false, true, 0},
        {false, false, false, true, true, 1}, {false, false, false, false, false, 1},
        {false, false, true, true, true, 1},  {false, false, true, false, false, 1},
    };
    // Taken once and used again after each reload below, so the profile has to outlive the match
    // scene.
    auto& profile = gm->PlayerProfile->ToiletWarProfile;
    for (const Case& c : cases) {
        const std::string at = std::string(c.cameraMan ? "camera man" : "heal box") +
                               (c.free ? " free" : "") + (c.leaves ? " leaves" : "") +
                               (c.rewarded ? " rewarded" : "");
        SCOPED_TRACE(at);
        (c.cameraMan ? profile.CameramanFree : profile.FruitHealthFree) = c.free;
        Reward(c.rewarded);
        const int adsBefore = HpJuiceAds();
        // Fetched anew in each case, because the reload at the end of the loop replaces these
        // objects.
        TwCameraManController* man = Man(0);
        TwCameraManController* other = Man(1);
        TWHealBox* box = Match()->listHealBox.front()->GetComponent<TWHealBox>();
        Toilet_war::RadialProcess* ring = c.cameraMan ? man->radialProcess.get() : box->radialProcess.get();
        if (c.cameraMan) {
            // Init comes after the flag is set, so that the ring's visibility matches this case.
            // The other man is initialised too, since a free unlock of the first must later switch
            // his help off and his ring on.
            man->Init();
            other->Init();
        } else {
            box->Init();
        }
        EXPECT_EQ(ring->gameObject()->activeSelf(), !c.free) << "a free unlock shows no ring";
        c.cameraMan ? man->OnTriggerEnter(PlayerCollider()) : box->OnTriggerEnter(PlayerCollider());
        if (c.leaves) {
            // Too short for the ring to finish: at 700 degrees a second, 0.3 s takes 210 of the
            // 360 degrees and leaves about 150.
            h.StepSeconds(0.3);
            c.cameraMan ? man->OnTriggerExit(PlayerCollider()) : box->OnTriggerExit(PlayerCollider());
            if (c.cameraMan && !c.free) EXPECT_EQ(ring->angle, 360) << "leaving resets a camera man's ring";
        }
        // Longer than the 0.514 s a full ring needs, so a ring still draining has run its action
        // by now.
        h.StepSeconds(0.6);
        EXPECT_EQ(HpJuiceAds() - adsBefore, c.ads);
        // A used heal box goes inactive, whereas an unlocked camera man stays in the scene and has
        // to be asked.
        const bool unlocked = c.cameraMan ? !man->IsLocked() : !box->gameObject()->activeSelf();
        EXPECT_EQ(unlocked, c.unlocked);
        if (c.free) {
            // The default of 1 makes a key that was never written fail the check.
            EXPECT_EQ(engine::Prefs::GetInt(c.cameraMan ? "TWCmaMFree" : "TWFHFree", 1), 0);
            if (c.cameraMan) {
                EXPECT_TRUE(other->radialProcess->gameObject()->activeSelf())
                    << "the other now shows its ring";
                EXPECT_FALSE(other->helpGo->activeSelf());
            }
        }
        if (c.cameraMan && !c.unlocked) EXPECT_TRUE(man->basicZoneGreen->activeSelf());
        // The next case in a fresh scene: fresh camera men and boxes.
        Ui().SettingPanel->OnHome();
        h.Step(2);
        // Without this, the 0 saved by one free case would satisfy the same check in the next one,
        // even if nothing were saved there.
        engine::Prefs::DeleteKey("TWCmaMFree");
        engine::Prefs::DeleteKey("TWFHFree");
        StartMatch();
        PastIntro();
        ParkBosses();
    }
}

TEST_F(ToiletWarAllies, AnUnlockedCameraManTakesTheFirstFreeSpotAndWalksThere) {
    ParkBosses();
    TwCameraManController* man = Man(0);
    // The first unlock is free, so entering the trigger is enough and the checks below need no
    // wait.
    man->OnTriggerEnter(PlayerCollider());
    auto* points = Player()->cameramanPoints.get();
    ASSERT_EQ(man->twPoint.get(), points->points.at(0).get());
    EXPECT_EQ(points->points[0]->cameraManAI.get(), man);
    EXPECT_FALSE(man->IsProtected);
    EXPECT_EQ(man->gameObject()->layer, shell::BuildConstants::Layers::BotDamgeable);
    EXPECT_EQ(man->behavior->CurrentState, AiState::Move);
    EXPECT_TRUE(man->healthBar->gameObject()->activeSelf());
    EXPECT_FALSE(man->basicZoneGreen->activeSelf());
    h.StepSeconds(0.3);
    EXPECT_TRUE(IsMove(man));
    h.StepSeconds(4);
    const engine::Vector3 spot = points->points[0]->transform()->position();
    // Measured on x and z alone, so a difference in height between the man and his spot does not
    // count.
    EXPECT_LT(std::hypot(man->transform()->position().x - spot.x, man->transform()->position().z - spot.z),
              0.5f);
    EXPECT_FALSE(IsMove(man)) << "arrived";

    // The first unlock used up the free flag; without setting it again, this entry would start a
    // ring and wait for an ad instead of taking a spot.
    gm->PlayerProfile->ToiletWarProfile.CameramanFree = true; // the second one too, for the spot
    Man(1)->OnTriggerEnter(PlayerCollider());
    EXPECT_EQ(Man(1)->twPoint.get(), points->points.at(1).get());
}

TEST_F(ToiletWarAllies, ABossInRangeGetsAMissileASecondUntilTheMatchStops) {
    ParkBosses();
    TwCameraManController* man = Man(0);
    man->OnTriggerEnter(PlayerCollider());
    h.StepSeconds(4); // at its spot
    // Two units away is inside the attack range of 3, and 20 Hp keep the boss alive through the
    // whole test.
    TwBossToiletController* boss = StillBoss(man->transform()->position() + engine::Vector3(2, 0, 0), 20);
    h.StepSeconds(0.4);
    EXPECT_EQ(man->behavior->CurrentState, AiState::Attack);
    EXPECT_EQ(boss->Hp, 18) << "the first missile";
    // Each missile takes 2 Hp and one is fired each second, so the readings go 18, 16, 14.
    h.StepSeconds(1);
    EXPECT_EQ(boss->Hp, 16);
    h.StepSeconds(1);
    EXPECT_EQ(boss->Hp, 14);
    Match()->SetToiletWarState(ToiletWarState::EndGame);
    h.StepSeconds(3);
    // One missile may already be due when the state changes: 14 - 2 = 12 passes, while a second
    // one would leave 10 and fail.
    EXPECT_GE(boss->Hp, 12) << "at most one more after the match stops";
    EXPECT_EQ(man->behavior->CurrentState, AiState::Move);
}

TEST_F(ToiletWarAllies, ACameraManFiresAtItsBossUntilItDiesThenFollowsAgain) {
    ParkBosses();
    TwCameraManController* man = Man(0);
    man->OnTriggerEnter(PlayerCollider());
    h.StepSeconds(4);
    // Four Hp are exactly two missiles: one lands within the first 0.4 s, the other a second
    // later.
    TwBossToiletController* boss = StillBoss(man->transform()->position() + engine::Vector3(2, 0, 0), 4);
    h.StepSeconds(1.4); // two missiles
    EXPECT_EQ(boss->Hp, 0);
    EXPECT_TRUE(Missiles().empty());
    h.StepSeconds(0.8); // its routine wakes a second after the last shot, finds the boss dead and ends
    EXPECT_EQ(man->behavior->CurrentState, AiState::Move);
    h.StepSeconds(1.5);
    EXPECT_TRUE(Missiles().empty()) << "no missile at a dead boss";
    EXPECT_EQ(man->behavior->CurrentState, AiState::Move);
}

TEST_F(ToiletWarAllies, ACameraManKilledStaysDownOnItsSpot) {
    ParkBosses();
    TwCameraManController* man = Man(0);
    man->OnTriggerEnter(PlayerCollider());
    man->Damageable->TakeDamage(2, nullptr, false);
    EXPECT_EQ(man->Hp, 3);
    // Ten damage against the remaining 3 Hp must stop at 0.
    man->Damageable->TakeDamage(10, nullptr, false);
    EXPECT_EQ(man->Hp, 0);
    EXPECT_EQ(man->behavior->CurrentState, AiState::Die);
    EXPECT_FALSE(man->healthBar->gameObject()->activeSelf());
    // A blow on a camera man already dead must neither lower his Hp visibly nor move him out of
    // Die.
    man->Damageable->TakeDamage(1, nullptr, false);
    h.StepSeconds(3);
    EXPECT_EQ(man->behavior->CurrentState, AiState::Die);
    EXPECT_TRUE(man->gameObject()->activeSelf());
    // Death does not free the spot: the point keeps its reference to the fallen man.
    EXPECT_EQ(Player()->cameramanPoints->points[0]->cameraManAI.get(), man);
}

TEST_F(ToiletWarAllies, AMissileHomesOnItsTargetsCentreAndHurtsOnlyItsOwnTarget) {
    ParkBosses();
    // Landing: a bot for a target has no "Boss" collider to burst on.
    Toilet_war::TWBotOnlineController* bot = Bots().front();
    bot->behaviour->Stop();
    bot->agent->SetEnabled(false);
    auto* missile =
        gm->Pool.InstantiateMissile<TWMissile>(bot->transform()->position() + engine::Vector3(5, 1, 0));
    ASSERT_NE(missile, nullptr);
    missile->SetInfo(Toilet_war::AttackTargetOf(bot->gameObject()));
    EXPECT_EQ(missile->speed, 14);
    // At speed 14 the missile covers 2.8 of roughly 5 units in 0.2 s, so it is still over a unit
    // away. By 0.5 s it could have flown 7 units, and it must rest on the centre instead of beyond
    // it.
    h.StepSeconds(0.2);
    EXPECT_GT(engine::Distance(missile->transform()->position(), bot->centerPos->position()), 1.f);
    h.StepSeconds(0.3);
    EXPECT_EQ(missile->transform()->position(), bot->centerPos->position());

    // Two at a 2-HP boss: the second finds it dead and bursts without damage.
    TwBossToiletController* boss = StillBoss(Player()->transform()->position() + engine::Vector3(0, 0, 8), 2);
    const engine::Vector3 from = boss->transform()->position() + engine::Vector3(0, 1, -4);
    auto* first = gm->Pool.InstantiateMissile<TWMissile>(from);
    first->SetInfo(Toilet_war::AttackTargetOf(boss->gameObject()));
    // The head start of 0.05 s puts the first missile 0.7 units ahead, so it lands first and its 2
    // damage kills the boss before the second arrives.
    h.StepSeconds(0.05);
    auto* second = gm->Pool.InstantiateMissile<TWMissile>(from);
    second->SetInfo(Toilet_war::AttackTargetOf(boss->gameObject()));
    h.StepSeconds(0.4);
    EXPECT_EQ(boss->Hp, 0);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_FALSE(second->gameObject()->activeSelf());

    // Touching another boss on the way: its own target takes the 2.
    const engine::Vector3 p = boss->transform()->position() + engine::Vector3(0, 0, 6);
    TwBossToiletController* target = Still(Bosses().at(1), p + engine::Vector3(6, 0, 0), 5);
    TwBossToiletController* between = Still(Bosses().at(2), p + engine::Vector3(3, 0, 0), 5);
    // Starts 6 units from its target with the other boss halfway along the line. In 0.5 s it can
    // fly 7 units, enough to pass the one and reach the other.
    auto* crossing = gm->Pool.InstantiateMissile<TWMissile>(p + engine::Vector3(0, 0.9f, 0));
    crossing->SetInfo(Toilet_war::AttackTargetOf(target->gameObject()));
    h.StepSeconds(0.5);
    EXPECT_EQ(target->Hp, 3);
    EXPECT_EQ(between->Hp, 5);
    EXPECT_FALSE(crossing->gameObject()->activeSelf());
}

TEST_F(ToiletWarAllies, AMissileWhoseTargetIsGoneBurstsAtOnceAndTheTeardownTakesBackThoseInFlight) {
    ParkBosses();
    // At speed 14, targets 20 and 30 units away take more than a second to reach, so neither
    // missile can land during the few frames stepped here.
    TwBossToiletController* boss =
        StillBoss(Player()->transform()->position() + engine::Vector3(0, 0, 20), 5);
    auto* gone = gm->Pool.InstantiateMissile<TWMissile>(Player()->transform()->position());
    gone->SetInfo(Toilet_war::AttackTargetOf(boss->gameObject()));
    auto* flying =
        gm->Pool.InstantiateMissile<TWMissile>(Player()->transform()->position() + engine::Vector3(1, 0, 0));
    flying->SetInfo(Toilet_war::AttackTargetOf(
        Still(Bosses().at(1), Player()->transform()->position() + engine::Vector3(0, 0, 30), 5)
            ->gameObject()));
    h.Step(1);
    engine::Object::Destroy(boss->gameObject());
    // Two frames let the destruction and the missile's own update run. With the frame before, that
    // is only about 0.7 units of flight, so arrival cannot explain the burst.
    h.Step(2);
    EXPECT_FALSE(gone->gameObject()->activeSelf());
    EXPECT_TRUE(flying->gameObject()->activeSelf());
    Ui().SettingPanel->OnHome();
    h.Step(2);
    // Still far from its target, this missile can only have been taken back by the teardown.
    EXPECT_FALSE(flying->gameObject()->activeSelf());
    EXPECT_TRUE(Missiles().empty());
}
