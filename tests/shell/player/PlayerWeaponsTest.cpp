/*
 * Drives the player's weapon component through changing, picking up, swinging and firing weapons,
 * then reads the results from the player, the models' active state, the animator, the preferences
 * and recorded messages. The tests run on one fixture, which builds a player from the pool's
 * template and keeps a pointer to its weapon component; touches are passed to that component by
 * hand instead of waiting for physics. Small substitute components for ammo boxes, breakable
 * blocks and bullets report into file-level counters and a shot list, which outlive a test, so
 * SetUp clears them.
 */
#include "PlayerWorld.h"

#include "shell/game_event/MessageEvent.h"
#include "shell/player/Ammobox.h"
#include "shell/player/AnimatorParameters.h"
#include "shell/player/BreakProcess.h"
#include "shell/player/Bullet.h"
#include "shell/player/PlayerWeapons.h"
#include "shell/player/Weapon.h"

#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"

namespace {

using playertest::PlayerWorld;
using shell::AccessoryType;
using shell::AccessoryUnit;
using shell::AnimatorParameters;
using shell::GameType;
using shell::ShopProfile;
using shell::WeaponType;
using shell::Fennick_reskin::Ammobox;
using shell::Fennick_reskin::BreakProcess;
using shell::Fennick_reskin::Bullet;
using shell::Fennick_reskin::MessageEvent;
using shell::Fennick_reskin::Weapon;
namespace Fennick_reskin = shell::Fennick_reskin;
namespace Layers = shell::BuildConstants::Layers;
namespace Tags = shell::BuildConstants::Tags;

// PickUpsByTouch also clears g_toUp for each of its cases, because they all run inside one
// fixture.
int g_toUp = 0, g_breaks = 0;

// Replaces ToUp without calling the base, so an accepted pick-up leaves one count and nothing
// else.
class CountingAmmobox : public Ammobox {
public:
    void ToUp() override { ++g_toUp; }
};

// Counts instead of breaking anything, which lets the swing test tell "touched" (still 0) from
// "broken" (exactly 1).
class CountingBreak : public BreakProcess {
public:
    void Process() override { ++g_breaks; }
};

struct Shot {
    int type;
    engine::Vector3 from, direction;
};
std::vector<Shot> g_shots;

class RecordingBullet : public Bullet {
public:
    // Takes the position at the moment of the call, so the muzzle check in the shooting test holds
    // only if the bullet is placed before SetInfo is called on it.
    void SetInfo(int bulletType, engine::Vector3 direction) override {
        g_shots.push_back({bulletType, transform()->position(), direction});
    }
};

class PlayerWeapons : public PlayerWorld {
protected:
    // The base set-up has to run first: MakePlayer uses the manager and controller it creates. If
    // the weapons pointer is null, the fatal assertion makes gtest skip the test body, so tests
    // use the pointer without checking it.
    void SetUp() override {
        PlayerWorld::SetUp();
        g_toUp = g_breaks = 0;
        g_shots.clear();
        MakePlayer({0, 0, 0}, GameType::WuzzleRezuv);
        weapons = player->playerWeapons.get();
        ASSERT_TRUE(weapons);
    }
    // Which of the current body's models show, by WeaponType index.
    std::vector<int> Shown() const {
        // Null slots are passed over, so a model missing from this body is simply absent from the
        // result.
        std::vector<int> shown;
        for (std::size_t i = 0; i < weapons->weapon.size(); ++i)
            if (weapons->weapon[i] && weapons->weapon[i]->activeSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
    // Walks allWeapon rather than the current body's list, so a model left showing outside that
    // list is still counted.
    int ShownAnywhere() const {
        int n = 0;
        for (const auto& model : weapons->allWeapon)
            n += model && model->activeSelf() ? 1 : 0;
        return n;
    }
    // Weight 1 applies the bazooka pose in full, and 0 removes it.
    float BazookaLayer() const {
        return player->playerAnimator->Animator()->GetLayerWeight(AnimatorParameters::kBazookaLayer);
    }
    // The trigger box sits 20 m along x, far from the player at the origin, so the player does not
    // touch it by accident; the test decides when the touch happens by calling OnTriggerEnter
    // itself.
    engine::Collider* Touching(const char* name, std::string_view tag) {
        return Box(name, {20, 0, 0}, {1, 1, 1}, Layers::Default, tag, true)->GetComponent<engine::Collider>();
    }

    Fennick_reskin::PlayerWeapons* weapons = nullptr;
    // Collects for the fixture's whole life, so a test that counts messages clears seen first.
    shelltest::Recorder<MessageEvent> messages;
};

} // namespace

TEST_F(PlayerWeapons, ChangeWeaponPutsItInHandAndSavesIt) {
    weapons->ChangeWeapon(WeaponType::Robot);
    EXPECT_EQ(player->WeaponType, WeaponType::Robot);
    EXPECT_EQ(manager->PlayerProfile->RezuvPrisonProfile.weapon, WeaponType::Robot);
    // Robot is stored as its enum value, 4. The default of -1 would show that nothing had been
    // written.
    EXPECT_EQ(engine::Prefs::GetInt("wa", -1), 4);

    weapons->ResetWeapon(); // the hub: nothing in hand, nothing saved
    EXPECT_EQ(player->WeaponType, WeaponType::None);
    EXPECT_EQ(engine::Prefs::GetInt("wa", -1), 4);
    weapons->SetInfo(); // the prison's set-up puts the saved one back
    EXPECT_EQ(player->WeaponType, WeaponType::Robot);
}

TEST_F(PlayerWeapons, OnlyTheBazookaShowsItsModelAndPoseAndNothingOutlivesIt) {
    weapons->ChangeWeapon(WeaponType::BazookaFruit);
    // BazookaFruit is index 2 in the model list. Shown proves the right model is up, and
    // ShownAnywhere that it is the only one.
    EXPECT_EQ(Shown(), std::vector<int>{2});
    EXPECT_EQ(ShownAnywhere(), 1);
    EXPECT_EQ(BazookaLayer(), 1.f);
    // Checkpoint 23's drop, the chef taking it, the hub's reset: model and pose go with it.
    for (auto away : {+[](Fennick_reskin::PlayerWeapons& w) { w.ChangeWeapon(WeaponType::Spoon); },
                      +[](Fennick_reskin::PlayerWeapons& w) { w.ChangeWeapon(WeaponType::None); },
                      +[](Fennick_reskin::PlayerWeapons& w) { w.ResetWeapon(); }}) {
        // Taken up again on every pass; otherwise the second and third ways of losing it would
        // start with the model already hidden and prove nothing.
        weapons->ChangeWeapon(WeaponType::BazookaFruit);
        // A plain function pointer: the unary plus converts each captureless lambda, giving the
        // braced list the single element type it needs.
        away(*weapons);
        EXPECT_EQ(ShownAnywhere(), 0);
        EXPECT_EQ(BazookaLayer(), 0.f);
    }
}

TEST_F(PlayerWeapons, PickUpsByTouch) {
    // The first fields set up the touch and those from after onwards give the expected result. A
    // plain weapon goes into the hand and hides both itself and its linked object; a reward hides
    // only itself and leaves the hand empty. Food counts with the bazooka in hand, taking the
    // stock from 0 to 1 with one ToUp, while the spoon and the robot bring a notice instead.
    struct Case {
        const char* name;
        WeaponType inHand;
        std::string_view tag;
        bool marker, reward, ammobox;
        WeaponType after;
        int food, toUps;
        bool pickUpHidden, otherHidden, notice;
    } cases[] = {
        {"weapon", WeaponType::None, Tags::Weapon, true, false, false, WeaponType::Pickaxe, 0, 0, true, true,
         false},
        {"reward weapon", WeaponType::None, Tags::Weapon, true, true, false, WeaponType::None, 0, 0, true,
         false, false},
        {"food, spoon", WeaponType::Spoon, Tags::Bullet, false, false, true, WeaponType::Spoon, 0, 0, false,
         false, true},
        {"food, bazooka", WeaponType::BazookaFruit, Tags::Bullet, false, false, true,
         WeaponType::BazookaFruit, 1, 1, false, false, false},
        {"food, no box", WeaponType::Robot, Tags::Bullet, false, false, false, WeaponType::Robot, 0, 0, false,
         false, true},
    };
    for (const Case& c : cases) {
        // Written straight to the player, not through ChangeWeapon, so each case starts from a
        // known hand whatever the previous case picked up.
        player->WeaponType = c.inHand;
        player->bulletCount = 0;
        g_toUp = 0;
        messages.seen.clear();
        engine::Collider* pickUp = Touching(c.name, c.tag);
        engine::GameObject* other = engine::GameObject::Create("other");
        if (c.marker) {
            auto* marker = pickUp->gameObject()->AddComponent<Weapon>();
            marker->WeaponType = WeaponType::Pickaxe;
            marker->isReward = c.reward;
            // Linked only through the marker, so in the food cases nothing ties this object to the
            // touch and it stays active.
            marker->other = other;
        }
        if (c.ammobox) pickUp->gameObject()->AddComponent<CountingAmmobox>();
        weapons->OnTriggerEnter(pickUp);
        EXPECT_EQ(player->WeaponType, c.after) << c.name;
        EXPECT_EQ(player->bulletCount, c.food) << c.name;
        EXPECT_EQ(g_toUp, c.toUps) << c.name;
        EXPECT_EQ(!pickUp->gameObject()->activeSelf(), c.pickUpHidden) << c.name;
        EXPECT_EQ(!other->activeSelf(), c.otherHidden) << c.name;
        // Fatal on a mismatch, because seen[0] is read next.
        ASSERT_EQ(messages.seen.size(), c.notice ? 1u : 0u) << c.name;
        if (c.notice) {
            EXPECT_EQ(messages.seen[0].message, "Find the Bazooka");
            EXPECT_EQ(messages.seen[0].color, engine::Color(1, 0, 0, 1));
        }
    }
}

// A touch only remembers the block in breakprocess and starts the swing; the clip's events then
// show the pickaxe and, at the end, break the block.
TEST_F(PlayerWeapons, ASwingBreaksOnlyAtItsEndEvent) {
    engine::Collider* brick = Touching("brick", Tags::ObjBreakPickAxe);
    brick->gameObject()->AddComponent<CountingBreak>();
    player->WeaponType = WeaponType::Spoon;
    weapons->OnTriggerEnter(brick);
    EXPECT_FALSE(weapons->breakprocess) << "the spoon does not touch a pickaxe block";

    player->WeaponType = WeaponType::Pickaxe;
    weapons->OnTriggerEnter(brick);
    ASSERT_TRUE(weapons->breakprocess);
    // Unscaled time, so the measured length does not depend on the time scale.
    const double start = h.world().time().unscaledTime;
    ASSERT_TRUE(h.StepUntil([&] { return !Shown().empty(); }, 120)) << "StartAttack shows the pickaxe";
    // Pickaxe is index 5. The weaponObj of body 0, the one the player starts with, is switched on
    // with it, while the block is still whole.
    EXPECT_EQ(Shown(), std::vector<int>{5});
    EXPECT_TRUE(weapons->weaponInfo[0].weaponObj->activeSelf());
    EXPECT_EQ(g_breaks, 0);
    ASSERT_TRUE(h.StepUntil([&] { return g_breaks > 0; }, 120));
    // The clip's EndAttack sits 0.45 s in (after a 0.05 s blend).
    EXPECT_NEAR(h.world().time().unscaledTime - start, 0.5, 0.1);
    EXPECT_EQ(g_breaks, 1);
    EXPECT_EQ(ShownAnywhere(), 0) << "a swing's end hides every model";
    EXPECT_FALSE(weapons->weaponInfo[0].weaponObj->activeSelf());
}

// The rows cover what can stop a shot. Without food there is a notice even though the wall is in
// reach; a frozen player or a ray that hits nothing fails silently and keeps both fruits; only the
// hit on the wall takes the stock from 2 to 1.
TEST_F(PlayerWeapons, ShootFruitSpendsFoodOnlyOnAHit) {
    // A camera 10 m south of a wall on the Default layer, looking at it.
    auto* eye = engine::GameObject::Create("eye");
    eye->tag = std::string(Tags::MainCamera);
    eye->AddComponent<engine::Camera>();
    eye->transform()->SetPosition({0, 1, -10});
    engine::Templates::Register("TestBullet",
                                [](engine::GameObject& root) { root.AddComponent<RecordingBullet>(); });
    // The pool finds its bullet by template name, so pointing the name at the recording template
    // is enough to capture what ShootFruit spawns.
    manager->Pool._bullet = "TestBullet";

    struct Case {
        const char* name;
        int food;
        bool frozen, wall;
        int foodAfter, shots;
        const char* notice;
    } cases[] = {{"no food", 0, false, true, 0, 0, "Collect Food"},
                 {"frozen", 2, true, true, 2, 0, nullptr},
                 {"at the sky", 2, false, false, 2, 0, nullptr},
                 {"at the wall", 2, false, true, 1, 1, nullptr}};
    for (const Case& c : cases) {
        g_shots.clear();
        messages.seen.clear();
        engine::GameObject* wall = c.wall ? Box("wall", {0, 1, 10}, {10, 10, 1}, Layers::Default) : nullptr;
        // Gives the world a step with the new wall in it before the ray is cast.
        h.Step();
        player->bulletCount = c.food;
        player->isCannotMove = c.frozen;
        weapons->ShootFruit();
        EXPECT_EQ(player->bulletCount, c.foodAfter) << c.name;
        ASSERT_EQ(g_shots.size(), static_cast<std::size_t>(c.shots)) << c.name;
        EXPECT_EQ(messages.seen.size(), c.notice ? 1u : 0u) << c.name;
        if (c.notice) {
            EXPECT_EQ(messages.seen[0].message, c.notice);
        }
        if (c.shots) {
            // Read after the shot, but no step has run since, so the muzzle is still where the
            // bullet started.
            const engine::Vector3 muzzle = weapons->hit_point->position();
            EXPECT_EQ(g_shots[0].from, muzzle);
            // Toward the ray's hit on the wall's near face (z 9.5), not normalised.
            const engine::Vector3 expected = engine::Vector3(0, 1, 9.5f) - muzzle;
            EXPECT_NEAR(g_shots[0].direction.x, expected.x, 1e-3f);
            EXPECT_NEAR(g_shots[0].direction.z, expected.z, 1e-3f);
            // The kind of fruit is not fixed, so only its range, 0 to 7, is checked.
            EXPECT_GE(g_shots[0].type, 0);
            EXPECT_LT(g_shots[0].type, 8);
        }
        // Removed at once, or the frozen case's wall could still catch the ray in the sky case
        // that follows.
        if (wall) engine::Object::DestroyImmediate(wall);
        player->isCannotMove = false;
    }
}

// The count is added and the sum held at 0 or above: 3 - 5 gives 0, 3 + 2 gives 5. With reset set
// the count is ignored, so 3 and 2 end at 0, not 2.
TEST_F(PlayerWeapons, ChangeBulletNeverGoesBelowZero) {
    struct Case {
        int stock, count;
        bool reset;
        int after;
    } cases[] = {{3, -5, false, 0}, {3, 2, false, 5}, {3, 2, true, 0}, {0, -1, false, 0}};
    for (const Case& c : cases) {
        player->bulletCount = c.stock;
        weapons->ChangeBullet(c.count, c.reset);
        EXPECT_EQ(player->bulletCount, c.after) << c.stock << " " << c.count;
    }
}

TEST_F(PlayerWeapons, ASkeletonChangeRepointsTheMuzzleAndModels) {
    // Body 3 is indexed below, so at least four entries are needed.
    ASSERT_GT(weapons->weaponInfo.size(), 3u);
    EXPECT_EQ(weapons->hit_point.get(), weapons->weaponInfo[0].hit_point.get());
    ShopProfile& shop = manager->PlayerProfile->ShopProfile;
    AccessoryUnit* premium = shop.GetProfile(AccessoryType::Premium, 3);
    ASSERT_TRUE(premium);
    shop.Equip(*premium);
    // No step runs between Equip and this check: the weapons must follow the new body within the
    // call itself.
    EXPECT_EQ(weapons->hit_point.get(), weapons->weaponInfo[3].hit_point.get());
    ASSERT_EQ(weapons->weapon.size(), weapons->weaponInfo[3].weaponModels.size());
    EXPECT_EQ(weapons->weapon[2].get(), weapons->weaponInfo[3].weaponModels[2].get());
    weapons->ChangeWeapon(WeaponType::BazookaFruit);
    // The model must appear on the new body and stay hidden on the old one.
    EXPECT_TRUE(weapons->weaponInfo[3].weaponModels[2]->activeSelf());
    EXPECT_FALSE(weapons->weaponInfo[0].weaponModels[2]->activeSelf());
}

TEST_F(PlayerWeapons, ABodyOrModelItDoesNotHaveIsSkippedAndLogged) {
    // Leaves only body 0, so equipping premium item 3 asks for an entry that does not exist; the
    // old muzzle must then stay in use.
    weapons->weaponInfo.resize(1);
    engine::Transform* muzzle = weapons->hit_point.get();
    ShopProfile& shop = manager->PlayerProfile->ShopProfile;
    shop.Equip(*shop.GetProfile(AccessoryType::Premium, 3));
    EXPECT_TRUE(h.Logged("no weapons for body 3", engine::LogLevel::Warning));
    EXPECT_EQ(weapons->hit_point.get(), muzzle);

    // Two entries leave indices 0 and 1, one short of the bazooka's 2.
    weapons->weapon.resize(2); // no bazooka model on this body
    weapons->ChangeWeapon(WeaponType::BazookaFruit);
    EXPECT_TRUE(h.Logged("has no bazooka model", engine::LogLevel::Warning));
    EXPECT_EQ(ShownAnywhere(), 0);
    // The bazooka is still the weapon in hand without its model, so a swing looks up index 2 and
    // has to log and skip as well.
    weapons->StartAtk();
    EXPECT_TRUE(h.Logged("has no model for weapon 2", engine::LogLevel::Warning));
    EXPECT_EQ(ShownAnywhere(), 0);
}
