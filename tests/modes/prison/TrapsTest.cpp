// The moving and breaking hazards: fans, lasers, fireballs, the wooden floor and the glass pane.
#include "PrisonFixture.h"

#include "modes/prison/props/Traps.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"

namespace {

namespace F = prison::Fennick_reskin;

// Adds nothing to CourseProps; the subclass is there to give these tests a suite name of their
// own.
class TrapsTest : public prisontest::CourseProps {};

TEST_F(TrapsTest, EachEntryIntoAFanPushesTheWayOnAndItsSwitchStopsItForGood) {
    auto* fan = Prop<F::Fan>("fan");
    fan->propeller = engine::GameObject::Create("propeller")->transform();
    fan->transform()->SetRotation(engine::Euler(0, 90, 0)); // facing +x: the push is still along +z
    h.Step(1);
    EXPECT_TRUE(fan->isOn);
    // The tolerance of 5 degrees below is smaller than the 12 degrees turned in one frame, so a
    // single frame more or less fails the check.
    h.StepSeconds(0.25);
    // A quarter second and the first frame's sixtieth at two turns a second: 180 + 12 degrees.
    EXPECT_NEAR(fan->propeller->localEulerAngles().z, 192, 5);

    Player().isCannotMove = true; // the stick's steering would overwrite the velocity
    Player().rb->SetVelocity(engine::Vec3::zero);
    // Two entries come back to back with no frame between them, so the 20 expected on z is the
    // speed after both, not after one. The fan's 90 degree yaw would show up in x if the push
    // followed its facing.
    fan->OnTriggerEnter(PlayerCollider());
    fan->OnTriggerEnter(PlayerCollider());
    h.Step(2);
    EXPECT_NEAR(Player().rb->velocity().z, 20, 0.5f);
    EXPECT_NEAR(Player().rb->velocity().x, 0, 0.01f);

    auto* off = Prop<F::ButtonFanOff>("off");
    off->fans = {fan};
    off->OnTriggerEnter(PlayerCollider());
    EXPECT_FALSE(fan->isOn);
    // The wait outlasts the slow-down, and the comparison with identity is exact: the propeller
    // has to finish at zero rotation, not at whatever angle it had when it lost its speed.
    h.StepSeconds(2.2);
    EXPECT_EQ(fan->propeller->rotation(), engine::Quat::identity) << "at rest after the slow-down";
    fan->OffFan(); // a second switch changes nothing
    EXPECT_FALSE(fan->isOn);

    auto* bare = Prop<F::Fan>("bare");
    h.Step(1);
    bare->OffFan();
    EXPECT_FALSE(bare->isOn) << "without a propeller only the switch flag goes";
}

TEST_F(TrapsTest, LasersSweepToAbsoluteOneAndAnUnknownDirectionOnlyLogs) {
    auto* sweep = Prop<F::Laser>("sweep");
    sweep->laseDirection = F::Laser::LaseDirection::moveLeftRight;
    auto* odd = Prop<F::Laser>("odd");
    odd->laseDirection = static_cast<F::Laser::LaseDirection>(7);
    // Stored before the first frame so that the later comparison is exact: an unknown direction
    // may not move the laser at all.
    const engine::Vector3 oddAt = odd->transform()->position();
    // Both readings are taken 0.03 s before a turning point, at 0.97 s and 1.97 s, so x is still
    // close to 1 and then to -1. They compare world x itself, not an offset from where the laser
    // began.
    h.StepSeconds(0.97); // each half of the sweep takes a second
    EXPECT_NEAR(sweep->transform()->position().x, 1, 0.05f);
    h.StepSeconds(1);
    EXPECT_NEAR(sweep->transform()->position().x, -1, 0.05f);
    EXPECT_TRUE(h.Logged("Laser odd: laseDirection 7 is no direction", engine::LogLevel::Error));
    EXPECT_EQ(odd->transform()->position(), oddAt);
}

TEST_F(TrapsTest, FireballsComeStrictlyAfterTheDelayAndGoBackToThePoolAfterSevenSeconds) {
    // The yard's own spawner would take the returned ball straight back out of the pool.
    for (auto* yard : engine::FindObjectsOfType<F::SpawnFireBall>(false))
        yard->SetEnabled(false);
    // Created after the loop above has run, so this spawner stays enabled while the others are
    // off.
    auto* spawner = Prop<F::SpawnFireBall>("spawner");
    spawner->parentSpawn = engine::GameObject::Create("gutter")->transform();
    // Together with the 0.2 s step further down this brackets the delay: no ball at 1.9 s, exactly
    // one at 2.1 s.
    h.StepSeconds(1.9);
    EXPECT_EQ(spawner->parentSpawn->childCount(), 0);
    h.StepSeconds(0.2);
    ASSERT_EQ(spawner->parentSpawn->childCount(), 1);
    engine::GameObject* ball = spawner->parentSpawn->GetChild(0)->gameObject();
    EXPECT_TRUE(ball->CompareTag(shell::BuildConstants::Tags::Trap));
    // Switched off now so that it neither adds a second ball nor takes this one back out of the
    // pool, which would make it active again before the last check.
    spawner->SetEnabled(false);
    // The ball appeared between 1.9 s and 2.1 s. At 9.0 s it is therefore 6.9 to 7.1 s old and
    // must still be active; at 9.2 s it is at least 7.1 s old and must be gone. The margins are
    // narrow, so a change to the spawn delay also shifts these checks.
    h.StepSeconds(6.9);
    EXPECT_TRUE(ball->activeSelf());
    h.StepSeconds(0.2);
    EXPECT_FALSE(ball->activeSelf()) << "given back to the pool";
}

TEST_F(TrapsTest, TheWoodenFloorGivesWayHalfARealSecondLaterEvenWithTimeStopped) {
    auto* wood = Prop<F::WoodenTrap>("wood");
    wood->OnTriggerEnter(PlayerCollider());
    // Time stops only after the touch, so the wait already under way has to run on unscaled time.
    // The checks at 0.4 s and 0.6 s enclose the half second.
    engine::Time::SetTimeScale(0);
    h.StepSeconds(0.4);
    EXPECT_TRUE(wood->gameObject()->activeSelf());
    h.StepSeconds(0.2);
    EXPECT_FALSE(wood->gameObject()->activeSelf());
    // The time scale is static state, so it is put back to 1 before the test ends.
    engine::Time::SetTimeScale(1);
}

TEST_F(TrapsTest, GlassBreaksOnlyWhenItCanAndDropsItsShardsOnlyForThePlayer) {
    struct Case {
        bool isFall;
        bool byPlayer;
        bool passable, shardsFall;
    };
    // The rows read isFall, byPlayer, passable, shardsFall. A pane that cannot fall ignores even
    // the player; one that can fall opens for a bot but keeps its shards; the player's touch does
    // both. A new pane is made on each pass, so a broken one does not carry over.
    for (const Case c :
         {Case{false, true, false, false}, Case{true, false, true, false}, Case{true, true, true, true}}) {
        auto* glass = Prop<F::Glass>("glass");
        glass->isFall = c.isFall;
        glass->_collider = glass->gameObject()->AddComponent<engine::BoxCollider>();
        engine::GameObject* shard = engine::GameObject::Create("shard");
        auto* rb = shard->AddComponent<engine::Rigidbody>();
        // The shard starts held, kinematic and with its collider off. Breaking has to flip both,
        // and the last two checks read them separately.
        rb->SetIsKinematic(true);
        auto* shardCollider = shard->AddComponent<engine::BoxCollider>();
        shardCollider->SetEnabled(false);
        glass->rigs = {rb};
        glass->colliders = {shardCollider};
        engine::GameObject* bot = engine::GameObject::Create("bot");
        // The collision is filled in by hand with just a collider and passed straight to the
        // handler, so no physics step is needed.
        engine::Collision hit;
        hit.collider = c.byPlayer ? PlayerCollider() : bot->AddComponent<engine::BoxCollider>();
        glass->OnCollisionEnter(hit);
        EXPECT_EQ(!glass->_collider->enabled(), c.passable) << c.isFall << c.byPlayer;
        EXPECT_EQ(!rb->isKinematic(), c.shardsFall);
        EXPECT_EQ(shardCollider->enabled(), c.shardsFall);
    }
}

} // namespace
