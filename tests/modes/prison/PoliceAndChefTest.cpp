// The guards and the chef as the room builders make them, walking the course's mesh.
#include "BotsFixture.h"

#include "modes/prison/bots/BotHealth.h"
#include "modes/prison/bots/Bot_Cheif.h"
#include "modes/prison/bots/Bot_MPolice.h"
#include "modes/prison/content/PrisonBots.h"
#include "modes/prison/data/BotsData.h"
#include "modes/prison/props/Sensor.h"

#include "shell/datas/AssetReader.h"
#include "shell/game_event/BotDieEvent.h"
#include "shell/game_event/ReplayEvent.h"
#include "shell/player/AnimatorParameters.h"
#include "shell/player/PlayerAnimator.h"
#include "shell/player/PlayerWeapons.h"

#include "framework/core/EventManager.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

#include <array>

namespace {

namespace F = prison::Fennick_reskin;
using engine::Vector3;
using MonsterState = shell::Fennick_reskin::MonsterState;

// Builds the guard and the chef through the room builders and lets them act in the loaded course,
// checking how they wake, chase, get hit, die and reset. This sensor invokes its action when
// processed, and the guard's test invokes the same action directly to wake him. Whether a brain
// runs is read from Behaviour->isCalculating, and posts and patrol points are placed relative to
// the player. Frames are stepped after building, before a bot's state is read.
class Alarm : public F::Sensor {
public:
    void Process(shell::Fennick_reskin::Player*) override { action.Invoke(); }
};

// Counts the deaths raised while it is registered, so that a test can tell one death from two.
struct Deaths {
    int n = 0;
    void On(shell::Fennick_reskin::BotDieEvent&) { ++n; }
};

class PoliceAndChefTest : public prisontest::BotWorld {
protected:
    engine::Transform* Course() const { return engine::GameObject::Find("Course")->transform(); }
    // Patrol points in the first room, either side of the player.
    std::array<Vector3, 2> Patrol() const {
        return {PlayerAt() + Vector3{-3, 0, 4}, PlayerAt() + Vector3{3, 0, -4}};
    }
};

TEST_F(PoliceAndChefTest, AGuardSleepsUntilHisSensorAndEveryRestartSendsHimHomeAsleep) {
    auto* alarm = Prop<Alarm>("Alarm");
    const auto patrol = Patrol();
    F::Bot_MPolice* guard =
        prison::content::MakePolice(Course(), PlayerAt() + Vector3{3, 0, 4}, patrol, alarm);
    h.StepSeconds(1);
    EXPECT_FALSE(guard->Behaviour) << "no brain before the sensor";
    const Vector3 post = guard->pos_start;
    EXPECT_LT(engine::Distance(post, guard->transform()->position()), 0.01f);

    // The return home must not depend on which checkpoint the event carries, and a guard sent home
    // must wake again on the next alarm, so the round is run three times.
    for (const int checkPoint : {0, 4, 9}) {
        alarm->action.Invoke();
        ASSERT_TRUE(guard->Behaviour);
        EXPECT_TRUE(guard->Behaviour->isCalculating);
        h.StepSeconds(1.5);
        EXPECT_GT(engine::Distance(post, guard->transform()->position()), 0.5f) << "he walks once awake";

        framework::EventManager::Instance().Raise(shell::Fennick_reskin::ReplayEvent(checkPoint));
        // No frame runs between the event and these checks, so the stop and the move home have to
        // happen inside Raise.
        EXPECT_FALSE(guard->Behaviour->isCalculating) << checkPoint;
        EXPECT_LT(engine::Distance(post, guard->transform()->position()), 0.05f) << checkPoint;
        EXPECT_FLOAT_EQ(guard->navMeshAgent->speed, guard->speedMove)
            << "the reset's Idle passed through Move";
        // A guard awake for 1.5 s may have reached the player, so the player is made alive, mobile
        // and back in place before the next pass.
        Player().Revive();
        Player().isCannotMove = false;
        PutPlayer(0, kPlayerAt);
        h.StepSeconds(1);
        EXPECT_LT(engine::Distance(post, guard->transform()->position()), 0.05f) << "asleep at his post";
    }
}

TEST_F(PoliceAndChefTest, TheChefDiesOnceAndTakesTheBazookaTheRestartHealsHimOnly) {
    shell::Fennick_reskin::PlayerWeapons& weapons = *Player().playerWeapons;
    weapons.ChangeWeapon(shell::WeaponType::BazookaFruit);
    weapons.ChangeBullet(3, false);
    const auto patrol = Patrol();
    F::Bot_Cheif* chef = prison::content::MakeChef(Course(), PlayerAt() + Vector3{0, 0, 5}, patrol);
    h.Step(2);
    EXPECT_FLOAT_EQ(chef->hpCur, 5);
    EXPECT_TRUE(chef->Behaviour && chef->Behaviour->isCalculating) << "thinking from his first frame";

    Deaths deaths;
    // The manager is handed a pointer to a local, so the listener must be removed before the test
    // returns. No ASSERT stands in between, as its early return would skip the removal.
    framework::EventManager::Instance().AddListener(&deaths, &Deaths::On);
    // One point is left: the first hit brings 1 to 0 and kills, and the second would give -1 and
    // another event if death did not end it.
    chef->hpCur = 1;
    chef->TakeDamage(1);
    chef->TakeDamage(1);
    framework::EventManager::Instance().RemoveListener(&deaths, &Deaths::On);
    EXPECT_EQ(deaths.n, 1);
    EXPECT_TRUE(chef->IsDie());
    EXPECT_FLOAT_EQ(chef->hpCur, 0) << "the second hit is ignored";
    EXPECT_FALSE(chef->Behaviour->isCalculating);
    EXPECT_FLOAT_EQ(chef->navMeshAgent->speed, 0);
    EXPECT_EQ(Player().WeaponType, shell::WeaponType::None);
    EXPECT_EQ(Stored("wa"), 0);
    EXPECT_EQ(Player().bulletCount, 0);
    EXPECT_FALSE(weapons.weapon[static_cast<std::size_t>(shell::WeaponType::BazookaFruit)]->activeSelf());
    EXPECT_FLOAT_EQ(Player().playerAnimator->animator->GetLayerWeight(
                        shell::AnimatorParameters::kBazookaLayer),
                    0);
    h.StepSeconds(0.2);
    EXPECT_FALSE(chef->botHealth->canvas->activeSelf()) << "the bar goes at 0";

    // Reset restores the health and the bar within the call, but restarts neither the brain nor
    // the agent.
    chef->Reset();
    EXPECT_FLOAT_EQ(chef->hpCur, 5);
    EXPECT_FALSE(chef->IsDie());
    EXPECT_FLOAT_EQ(chef->botHealth->slide->fillAmount(), 1);
    EXPECT_TRUE(chef->botHealth->canvas->activeSelf()) << "the bar is back";
    EXPECT_FALSE(chef->Behaviour->isCalculating) << "the brain stays stopped";
    EXPECT_FLOAT_EQ(chef->navMeshAgent->speed, 0) << "and he stands still";
}

TEST_F(PoliceAndChefTest, TheChefsBarFollowsHisHealth) {
    const auto patrol = Patrol();
    F::Bot_Cheif* chef = prison::content::MakeChef(Course(), PlayerAt() + Vector3{0, 0, 5}, patrol);
    h.Step(2);
    chef->TakeDamage(2);
    h.StepSeconds(0.1);
    // Two of five points are gone, so the bar shows 0.6.
    EXPECT_FLOAT_EQ(chef->botHealth->slide->fillAmount(), 3.f / 5.f);
    EXPECT_TRUE(chef->botHealth->canvas->activeSelf());
}

TEST_F(PoliceAndChefTest, TheChefHeadsForThePlayerAndStrikes) {
    const auto patrol = Patrol();
    F::Bot_Cheif* chef = prison::content::MakeChef(Course(), PlayerAt() + Vector3{0, 0, 5}, patrol);
    // 600 frames are ten seconds at 60 a second. ASSERT is used because the distance below means
    // nothing while the player lives.
    ASSERT_TRUE(h.StepUntil([&] { return Player().isDie; }, 600)) << "within ten seconds";
    EXPECT_LT(engine::Distance(chef->transform()->position(), PlayerAt()), chef->distanceAtk + 0.5f);
}

TEST_F(PoliceAndChefTest, TheBotsAssetGivesTheGuardsAndTheChefTheirTuningAndRefusesValuesThatCannotWork) {
    const F::BotsData shipped = F::BotsData::Load();
    EXPECT_FLOAT_EQ(shipped.police.distanceAtk, 1.5f);
    EXPECT_FLOAT_EQ(shipped.police.speedMove, 2);
    EXPECT_FLOAT_EQ(shipped.police.speedTarget, 4);
    EXPECT_FLOAT_EQ(shipped.police.agentRadius, 0.4f);
    EXPECT_FLOAT_EQ(shipped.chef.HpMax, 5);

    // The -1 and the 0 are refused, and 2 and 5 stand in their place, while speedTarget in the
    // same object is still taken as 6.
    const F::BotsData bad = F::BotsData::FromAsset(shell::AssetReader::FromText(
        "bots.json", R"({"police": {"speedMove": -1, "speedTarget": 6}, "chef": {"HpMax": 0}})"));
    EXPECT_FLOAT_EQ(bad.police.speedMove, 2);
    EXPECT_FLOAT_EQ(bad.police.speedTarget, 6);
    EXPECT_FLOAT_EQ(bad.chef.HpMax, 5);
    EXPECT_TRUE(h.Logged("bots.json: field 'police.speedMove' is below 0", engine::LogLevel::Error));
    EXPECT_TRUE(h.Logged("bots.json: field 'chef.HpMax' is not above 0", engine::LogLevel::Error));
}

TEST_F(PoliceAndChefTest, FoodFiredAlongTheCamerasAimHitsTheChef) {
    shell::Fennick_reskin::PlayerWeapons& weapons = *Player().playerWeapons;
    weapons.ChangeWeapon(shell::WeaponType::BazookaFruit);
    weapons.ChangeBullet(2, false);
    const engine::Transform* eye = engine::Camera::main()->transform();
    // The division below needs a downward look: a level aim would divide by zero, and an upward
    // one would give a negative distance for an eye above 1 m.
    ASSERT_LT(eye->forward().y, 0) << "the rig looks down at the player";
    // Where the aim passes 1 m above the floor, beyond the player.
    const float reach = (eye->position().y - 1) / -eye->forward().y;
    // With the eye at 6 m and forward.y at -0.5, reach is (6 - 1) / 0.5 = 10, and going 10 along
    // the aim ends at a height of 1 m. The height is then set to 0 because the chef is placed by
    // his feet, which leaves the aim crossing his body.
    Vector3 at = eye->position() + eye->forward() * reach;
    at.y = 0;
    const auto patrol = Patrol();
    F::Bot_Cheif* chef = prison::content::MakeChef(Course(), at, patrol);
    h.Step(1);
    chef->Behaviour->Stop(); // he stands in the aim
    h.Step(1);
    weapons.ShootFruit();
    EXPECT_EQ(Player().bulletCount, 1);
    h.StepSeconds(1);
    EXPECT_FLOAT_EQ(chef->hpCur, chef->HpMax - 1);
}

} // namespace
