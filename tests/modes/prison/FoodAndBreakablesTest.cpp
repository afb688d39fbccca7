// Thrown food from the pool, food boxes and the breakables.
#include "BotsFixture.h"

#include "modes/prison/bots/IDamageableShooter.h"
#include "modes/prison/content/PrisonBots.h"
#include "modes/prison/content/PrisonWeapons.h"
#include "modes/prison/weapons/Ammobox.h"
#include "modes/prison/weapons/Breakables.h"
#include "modes/prison/weapons/Bullet.h"
#include "modes/prison/weapons/Projectile.h"

#include "shell/game_event/MessageEvent.h"
#include "shell/manager/GameManager.h"
#include "shell/player/Damageable.h"
#include "shell/player/PlayerWeapons.h"

#include "framework/core/EventManager.h"

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"

#include <string>
#include <vector>

namespace {

namespace F = prison::Fennick_reskin;
namespace Tags = shell::BuildConstants::Tags;
namespace Layers = shell::BuildConstants::Layers;
using engine::Vector3;

// Counts the food that hurts it.
class Target : public engine::Behaviour, public F::IDamageableShooter {
public:
    float taken = 0;
    // Never dead, so no hit can be passed over on that account and the sum shows all the damage
    // dealt.
    bool IsDie() override { return false; }
    void TakeDamage(float damage) override { taken += damage; }
};

// Keeps the texts in the order they arrive. It is registered by address, so it has to be taken off
// the event manager before it goes out of scope.
struct Messages {
    std::vector<std::string> seen;
    void On(shell::Fennick_reskin::MessageEvent& e) { seen.push_back(e.message); }
};

// Food is taken from the pool and thrown high above the first room, where only the blocks a test
// puts there can be hit. Boxes and breakables are built by the course's own content functions and
// used by direct calls. Delays are checked by waiting to just before and just after the moment
// they are due.
class FoodAndBreakablesTest : public prisontest::BotWorld {
protected:
    // Things made under this transform belong to the course's scene. The object must exist, as the
    // result of the search is used at once.
    engine::Transform* Course() const { return engine::GameObject::Find("Course")->transform(); }
    // Food from the pool at `at`, thrown along `dir`.
    F::Bullet* Throw(Vector3 at, Vector3 dir) {
        // The food comes from the pool and may have flown before, so position, model and aim are
        // all set anew. The 3 passed to SetInfo picks the model.
        F::Bullet* food = gm->Pool.InstantiateBullet<F::Bullet>();
        EXPECT_TRUE(food) << "the pool's _bullet is the course's food";
        if (!food) return nullptr;
        food->transform()->SetPosition(at);
        food->SetInfo(3, dir);
        return food;
    }
    engine::GameObject* Block(const char* name, Vector3 at, std::string_view tag,
                              int layer = Layers::Default) {
        engine::GameObject* go = engine::GameObject::Create(name, Course());
        go->transform()->SetPosition(at);
        go->tag = std::string(tag);
        go->layer = layer;
        // Wide and high but only 0.4 m deep: a wall across the z axis, along which the food is
        // thrown.
        go->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 0.4f});
        return go;
    }
    // Up in the air above the first room, clear of everything.
    Vector3 Sky() const { return PlayerAt() + Vector3{0, 20, 0}; }
};

TEST_F(FoodAndBreakablesTest, FoodFliesAtItsSpeedAlongItsAim) {
    F::Bullet* food = Throw(Sky(), {3, 0, 4});
    ASSERT_TRUE(food);
    struct Case {
        Vector3 dir, velocity;
    };
    // (3, 0, 4) has length 5: times 25 m/s.
    const Case cases[] = {{{3, 0, 4}, {15, 0, 20}},
                          {{0, 0, 0}, {0, 0, 0}},
                          {{1e-6f, 0, 0}, {0, 0, 0}},
                          {{0, 2, 0}, {0, 25, 0}}};
    // The aim is written straight into the field, since Velocity works from its present value.
    // Length does not count: (0, 2, 0) gives 25 m/s, not 50. An aim of almost no length gives no
    // speed, where dividing by its length would turn (1e-6, 0, 0) into a full 25 m/s.
    for (const Case& c : cases) {
        food->dir = c.dir;
        EXPECT_LT(engine::Distance(food->Velocity(), c.velocity), 1e-4f);
    }
    EXPECT_TRUE(food->skins[3]->activeSelf());
    EXPECT_EQ(food->skinCur.get(), food->skins[3].get());
    // Set again on the same food, as happens when the pool hands it out once more: the old model
    // has to go off.
    food->SetInfo(5, {0, 0, 1});
    EXPECT_FALSE(food->skins[3]->activeSelf()) << "one model at a time";
    EXPECT_TRUE(food->skins[5]->activeSelf());
}

TEST_F(FoodAndBreakablesTest, FoodSplashesOnBotsAndUntaggedThingsAndPassesTheRest) {
    struct Case {
        std::string_view tag;
        bool splashes;
    };
    const Case cases[] = {
        {Tags::Bot, true}, {Tags::Untagged, true}, {Tags::Player, false}, {Tags::Weapon, false}};
    for (const Case& c : cases) {
        const Vector3 from = Sky() + Vector3{0, 0, 0};
        engine::GameObject* wall = Block("Wall", from + Vector3{0, 0, 3}, c.tag);
        F::Bullet* food = Throw(from, {0, 0, 1});
        // The wall's near face is 2.8 m away, so in 10 m of flight the food has either splashed on
        // it or gone well past.
        h.StepSeconds(0.4); // 10 m
        EXPECT_EQ(!food->isMove, c.splashes) << c.tag;
        EXPECT_EQ(food->ef_explo->activeSelf(), c.splashes) << c.tag;
        // The collider goes off with the splash, so spent food touches nothing more.
        EXPECT_EQ(food->_collider->enabled(), !c.splashes) << c.tag;
        if (c.splashes) EXPECT_LT(food->transform()->position().z, from.z + 4) << c.tag << ": at the wall";
        engine::Object::DestroyImmediate(wall);
        // Handed back in either case, whether it lies splashed or is still flying, so the next
        // throw starts with nothing left in the air.
        gm->Pool.DestroyBullet(food->gameObject());
    }
}

TEST_F(FoodAndBreakablesTest, ASplashHurtsAtMostTwoBodiesNearItAndTheFoodGoesBackTwoRealSecondsLater) {
    const Vector3 at = Sky();
    std::vector<Target*> targets;
    // Three blocks 2 m wide and 1 m apart overlap in front of the food, so one splash has all
    // three close by.
    for (const float x : {-1.f, 0.f, 1.f}) {
        engine::GameObject* body = Block("ChefPart", at + Vector3{x, 0, 2}, Tags::Bot, Layers::BotDamgeable);
        targets.push_back(body->AddComponent<Target>());
    }
    F::Bullet* food = Throw(at, {0, 0, 1});
    h.StepSeconds(0.2);
    ASSERT_FALSE(food->isMove);
    float taken = 0;
    for (const Target* t : targets)
        taken += t->taken;
    // All three hurt by 1 each would make 3. The sum is checked rather than each body, because
    // which of them are hit is left open.
    EXPECT_FLOAT_EQ(taken, 2);

    engine::Time::SetTimeScale(0);
    // The food flies about 1.8 m to the blocks, some 0.07 s, and is due back two seconds after
    // that. At 1.9 s from the throw it still shows, at 2.1 s it is gone. With the time scale at 0
    // only real time can bring that about.
    h.StepSeconds(1.7);
    EXPECT_TRUE(food->gameObject()->activeSelf());
    h.StepSeconds(0.2);
    EXPECT_FALSE(food->gameObject()->activeSelf()) << "back in the pool, also while paused";
    engine::Time::SetTimeScale(1);
}

TEST_F(FoodAndBreakablesTest, FoodThatMeetsNothingGoesBackOncePastTheAimsReach) {
    F::Bullet* food = Throw(Sky(), {0, 1, 0});
    // Together the two waits bracket the limit: still flying after 195 m, gone after 205 m.
    h.StepSeconds(7.8); // 195 m at 25 m/s
    EXPECT_TRUE(food->isMove);
    EXPECT_TRUE(food->gameObject()->activeSelf());
    h.StepSeconds(0.4);
    EXPECT_FALSE(food->isMove);
    EXPECT_FALSE(food->gameObject()->activeSelf());
    EXPECT_FALSE(food->ef_explo->activeSelf()) << "no splash in the air";
}

TEST_F(FoodAndBreakablesTest, AFoodBoxFeedsTheBazookaOnceThenComesBackAfterTenRealSeconds) {
    Messages messages;
    // Listening starts before the first pick, so the hint given for the wrong weapon is caught.
    framework::EventManager::Instance().AddListener(&messages, &Messages::On);
    F::Ammobox* box = prison::content::MakeAmmobox(Course(), PlayerAt() + Vector3{0, 0, 8});
    h.Step(1);
    ASSERT_TRUE(box->objCur);
    shell::Fennick_reskin::PlayerWeapons& weapons = *Player().playerWeapons;
    // The box stands 8 m off, so its collider is handed to PickWeapon directly instead of walking
    // the player there.
    engine::Collider* touch = box->_collider.get();

    weapons.ChangeWeapon(shell::WeaponType::Spoon);
    weapons.PickWeapon(touch);
    EXPECT_EQ(Player().bulletCount, 0);
    EXPECT_TRUE(box->_collider->enabled()) << "the spoon leaves the box";
    // Asserted, because the next line reads the first entry.
    ASSERT_EQ(messages.seen.size(), 1u);
    EXPECT_EQ(messages.seen[0], "Find the Bazooka");

    // The refused pick used nothing up: the same box now gives its one shot and then hides its
    // collider, its model and its effect.
    weapons.ChangeWeapon(shell::WeaponType::BazookaFruit);
    weapons.PickWeapon(touch);
    EXPECT_EQ(Player().bulletCount, 1);
    EXPECT_FALSE(box->_collider->enabled());
    EXPECT_FALSE(box->objCur->activeSelf());
    EXPECT_FALSE(box->ef->activeSelf());
    engine::Time::SetTimeScale(0);
    // 9.9 s and then 10.1 s bracket the ten seconds, and the time scale of 0 shows that the box
    // counts real time.
    h.StepSeconds(9.9);
    EXPECT_FALSE(box->_collider->enabled()) << "nothing to touch meanwhile";
    h.StepSeconds(0.2);
    engine::Time::SetTimeScale(1);
    EXPECT_TRUE(box->_collider->enabled());
    EXPECT_TRUE(box->objCur->activeSelf());
    EXPECT_TRUE(box->ef->activeSelf());
    framework::EventManager::Instance().RemoveListener(&messages, &Messages::On);
}

TEST_F(FoodAndBreakablesTest, ADoorBreaksOnceAndItsSpoonGoesAQuarterSecondLater) {
    engine::GameObject* spoon = engine::GameObject::Create("spoon", Course());
    F::DoorBreak* door =
        prison::content::MakeDoorBreak(Course(), PlayerAt() + Vector3{2, 0, 6}, {1.5f, 2, 0.2f}, spoon);
    door->Process();
    EXPECT_TRUE(door->isState);
    EXPECT_FALSE(door->_meshRenderer->enabled());
    EXPECT_FALSE(door->_collider->enabled());
    EXPECT_TRUE(door->effe->activeSelf());
    // The quarter second lies between the two checks, at 0.2 s and 0.3 s.
    h.StepSeconds(0.2);
    EXPECT_TRUE(spoon->activeSelf());
    h.StepSeconds(0.1);
    EXPECT_FALSE(spoon->activeSelf());

    // Both marks of the first blow are undone by hand, so a second break would show in the effect
    // and the spoon.
    door->effe->SetActive(false);
    spoon->SetActive(true);
    door->Process();
    // Twice the spoon's delay, so a second removal would have happened by now.
    h.StepSeconds(0.5);
    EXPECT_FALSE(door->effe->activeSelf()) << "a second blow does nothing";
    EXPECT_TRUE(spoon->activeSelf());
}

TEST_F(FoodAndBreakablesTest, ABrickLetsItsBotOutAtTheBrickSetOnThePlayer) {
    const Vector3 at = Point(0).transform()->position() + Vector3{-2, 0, 8}; // on the floor
    const std::array<Vector3, 1> patrol{PlayerAt() + Vector3{2, 0, 6}};
    F::Bot* bot = prison::content::MakeBot(Course(), PlayerAt() + Vector3{-2, 0, 9}, patrol);
    F::BreakBrick* brick = prison::content::MakeBreakBrick(Course(), at, {2, 2, 0.4f}, bot);
    // These frames let the brick hide its bot, who is active when made.
    h.Step(2);
    EXPECT_FALSE(bot->gameObject()->activeSelf()) << "hidden behind the brick";
    // At 24 a bot chases only if set on the player, so the flag checked below is what makes this
    // one dangerous.
    gm->PlayerProfile->RezuvPrisonProfile.checkPoint = 24;
    brick->Process();
    EXPECT_TRUE(bot->gameObject()->activeSelf());
    // On the floor where the brick stands (the agent seats him on the mesh).
    const Vector3 off = bot->transform()->localPosition() - brick->transform()->localPosition();
    // Only x and z are compared, as the height depends on where the agent seats him. Both offsets
    // are local and count from the course.
    EXPECT_LT(std::abs(off.x) + std::abs(off.z), 0.05f);
    EXPECT_TRUE(bot->shouldChasePlayer) << "so he chases even at checkpoint 24";
    EXPECT_FALSE(brick->mesh->enabled());
    EXPECT_FALSE(brick->_collider->enabled());
    EXPECT_TRUE(brick->effe->activeSelf());
    h.Step(1);
    EXPECT_TRUE(bot->Behaviour) << "he wakes when shown";

    // Made without a bot: breaking it has to work with nobody to let out.
    F::BreakBrick* plain = prison::content::MakeBreakBrick(Course(), at + Vector3{0, 0, 3}, {2, 2, 0.4f});
    plain->Process();
    EXPECT_TRUE(plain->isState);
    EXPECT_FALSE(plain->mesh->enabled());
}

TEST_F(FoodAndBreakablesTest, AStraightShotStopsAtThePlayerAndHurtsHisCounter) {
    engine::GameObject* go = engine::GameObject::Create("BulletProjectile", Course());
    go->layer = Layers::Ignore_Raycast;
    auto* rb = go->AddComponent<engine::Rigidbody>();
    // Without gravity the shot keeps to its straight line.
    rb->SetUseGravity(false);
    auto* trigger = go->AddComponent<engine::SphereCollider>();
    trigger->SetRadius(0.2f);
    trigger->SetIsTrigger(true);
    auto* shot = go->AddComponent<F::BulletProjectile>();
    shot->rig = rb;
    shot->ef_explode = engine::GameObject::Create("ef_explode", go->transform());
    shot->trail = engine::GameObject::Create("trail", go->transform());
    // Both ends are 1 m above the player's position and differ only in z, 1.5 m apart, so the aim
    // comes out as (0, 0, -1).
    const Vector3 from = PlayerAt() + Vector3{0, 1, 1.5f}, to = PlayerAt() + Vector3{0, 1, 0};
    go->transform()->SetPosition(from);
    shell::Fennick_reskin::Damageable& counter = *Player().Damageable;
    // Sets up the counter before its value is read, so the comparison at the end starts from a
    // known state.
    counter.SetInfo();
    const int before = counter.HPCur;
    // The last argument is the tag the shot is meant for, here the player's.
    shot->SetInfo(from, to, nullptr, std::string(Tags::Player));
    EXPECT_LT(engine::Distance(shot->dir, Vector3{0, 0, -1}), 1e-5f);
    EXPECT_FALSE(shot->ef_explode->activeSelf());
    EXPECT_TRUE(shot->trail->activeSelf());
    // The way takes less than 0.08 s, which leaves time for a second hit to show.
    h.StepSeconds(0.3); // 1.5 m at 20 m/s, and some
    EXPECT_FALSE(shot->isMoving);
    EXPECT_TRUE(shot->ef_explode->activeSelf());
    EXPECT_FALSE(shot->trail->activeSelf());
    // Exactly one hit's damage is gone, so the shot counted once although the player is still in
    // its way.
    EXPECT_EQ(counter.HPCur, before - shot->damage);
}

} // namespace
