/*
 * Takes objects from a Pool and gives them back in a fresh shell world, with small templates
 * registered under test names, and checks which framework pool each call reaches. Results are read
 * from the object's active flag, the pool's cached and preload counts, or the error log. The world
 * must be set up and the templates registered before the first take. The last case leaves the
 * fixture's pool aside and reads the authored asset, then a faulty one given as text.
 */
#include "tests/shell/ShellTestWorld.h"

#include "shell/content/ShellInstall.h"
#include "shell/content/ShellTemplates.h"
#include "shell/manager/Pool.h"

#include "framework/core/FastPoolManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <set>

using namespace shell;
using engine::GameObject;
using Fennick_reskin::Pool;

namespace {

// Empty component carried by each test template, so that typed takes such as
// InstantiateMonster<Marker> find something on the clone.
struct Marker : engine::Behaviour {};

// A pool whose slots name templates of their own, so each slot's pool can be told apart.
class PoolTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    Pool pool;

    void SetUp() override {
        shell::SetUpWorld(h.world());
        for (const char* name : {"TestMonster0", "TestMonster1", "TestFx", "TestSmoke", "TestBullet",
                                 "TestItem", "TestBoss0", "TestBoss1", "TestBoss2"})
            engine::Templates::Register(name, [](GameObject& root) { root.AddComponent<Marker>(); });
        // The list sizes set the ranges tested below: two monsters make kind 2 the first one
        // outside, and TestItem listed twice makes ids 0 and 1 valid on one template. The block
        // lists stay unset, which gives the empty-list cases.
        pool.monsters = {"TestMonster0", "TestMonster1"};
        pool.effects = {"TestFx", "TestSmoke"};
        pool.Smoke = "TestSmoke";
        pool._bullet = "TestBullet";
        pool.listItem = {"TestItem", "TestItem"};
        pool.twBossToiletController = {"TestBoss0", "TestBoss1", "TestBoss2"};
    }
    static framework::FastPool* PoolOf(const char* templ) {
        return framework::FastPoolManager::GetPool(templ, false);
    }
};

TEST_F(PoolTest, AGivenBackMonsterIsTakenAgain) {
    GameObject* a = pool.InstantiateMonster(MonsterType::RozaRoviZizav, {1, 2, 3});
    GameObject* b = pool.InstantiateMonster(MonsterType::RozaRoviZizav, {0, 0, 0});
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->transform()->position(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(a->transform()->parent(), nullptr);
    pool.DestroyMonster(MonsterType::RozaRoviZizav, a);
    EXPECT_FALSE(a->activeSelf());
    // The typed take returns the component, so the comparison goes through gameObject(). Getting a
    // back shows that typed and untyped takes share one pool.
    EXPECT_EQ(pool.InstantiateMonster<Marker>(MonsterType::RozaRoviZizav, {0, 0, 0})->gameObject(), a);
    EXPECT_TRUE(a->activeSelf());
}

TEST_F(PoolTest, EveryEffectKindIsTheFirstTemplate) {
    GameObject* blood = pool.InstantiateEffect(EffectType::Blood, {0, 0, 0});
    GameObject* boom = pool.InstantiateEffect(EffectType::Explosive, {0, 0, 0});
    ASSERT_TRUE(blood && boom);
    EXPECT_EQ(PoolOf("TestFx")->Cached(), 0);
    // The kinds given on return differ on purpose from those used on the take. Both objects still
    // land in TestFx's pool, so its count goes from 0 to 2.
    pool.DestroyEffect(EffectType::Explosive, blood);
    pool.DestroyEffect(EffectType::Smoke, boom);
    EXPECT_EQ(PoolOf("TestFx")->Cached(), 2);
}

// A new pool of a scene-object template preloads 5, of a component template none, of furniture 1.
TEST_F(PoolTest, NewPoolsPreloadByKindOfTemplate) {
    ASSERT_TRUE(pool.InstantiateFxSMoke());
    ASSERT_TRUE(pool.InstantiateBullet<Marker>());
    ASSERT_TRUE(pool.InstantiateItemById(0));
    EXPECT_EQ(PoolOf("TestSmoke")->PreloadCount, 5);
    // Five were made ahead and one is out with the caller, which leaves 4.
    EXPECT_EQ(PoolOf("TestSmoke")->Cached(), 4);
    EXPECT_EQ(PoolOf("TestBullet")->PreloadCount, 0);
    EXPECT_EQ(PoolOf("TestItem")->PreloadCount, 1);
}

TEST_F(PoolTest, FurnitureIdsAndReturnsAreChecked) {
    // With two items listed, these are the nearest invalid ids on either side of 0 and 1.
    const struct { int id; } bad[] = {{-1}, {2}};
    for (const auto& c : bad) {
        h.ClearLogs();
        EXPECT_EQ(pool.InstantiateItemById(c.id), nullptr);
        EXPECT_TRUE(h.Logged("Invalid item ID: " + std::to_string(c.id) +
                                 ". Make sure the ID is within the range of the list.",
                             engine::LogLevel::Error));
    }
    pool.ReturnItem(nullptr);
    EXPECT_TRUE(h.Logged("Cannot return a null item to the pool.", engine::LogLevel::Error));
    // Made outside the pool, so no pool is recorded for it. The return is refused and the object
    // stays active.
    GameObject* byHand = GameObject::Create("Sofa");
    pool.ReturnItem(byHand);
    EXPECT_TRUE(h.Logged("Item does not belong to any pool.", engine::LogLevel::Error));
    EXPECT_TRUE(byHand->activeSelf());

    GameObject* item = pool.InstantiateItemById(1);
    ASSERT_TRUE(item);
    pool.ReturnItem(item);
    EXPECT_FALSE(item->activeSelf());
    EXPECT_EQ(pool.itemToPoolMap.size(), 1u); // the entry stays
}

TEST_F(PoolTest, AKindOutsideItsListGivesNoneAndLeavesTheObject) {
    EXPECT_EQ(pool.InstantiateMonster(static_cast<MonsterType>(2), {0, 0, 0}), nullptr);
    EXPECT_TRUE(h.Logged("Pool.InstantiateMonster: kind 2 is outside its list of 2 templates",
                         engine::LogLevel::Error));
    EXPECT_EQ(pool.InstantiateBlock(BlockType::Circle, {0, 0, 0}), nullptr); // an empty list
    GameObject* stray = GameObject::Create("stray");
    // This list is empty, so the kind is out of range. The object is neither switched off nor
    // taken over.
    pool.DestroyBotColorBlock(PlayerType::Player5, stray);
    EXPECT_TRUE(stray->activeSelf());
    // Three bosses occupy indexes 0 to 2, so 3 is one past the end.
    pool.DestroyTwBossToiletController(stray, 3);
    EXPECT_TRUE(h.Logged("Pool.DestroyTwBossToiletController: kind 3", engine::LogLevel::Error));
}

TEST_F(PoolTest, TheBossDrawNeverTakesTheLastTemplate) {
    // A fixed seed makes the 60 draws the same on each run. The set folds repeated names, so both
    // of the first two bosses must turn up and the third must not.
    engine::Random::InitState(7);
    std::set<std::string> drawn;
    for (int i = 0; i < 60; ++i)
        drawn.insert(pool.InstantiateTwBossToiletController()->name);
    EXPECT_EQ(drawn, (std::set<std::string>{"TestBoss0(Clone)", "TestBoss1(Clone)"}));
}

TEST_F(PoolTest, TheAuthoredAssetFillsEverySlotAndABadNameEmptiesItsSlot) {
    const Pool authored = Pool::Load();
    EXPECT_EQ(authored.blocks.size(), 5u);
    EXPECT_EQ(authored.botColorBlocks.size(), 5u);
    EXPECT_EQ(authored.monsters.size(), 32u);
    EXPECT_EQ(authored.boosters.size(), 10u);
    EXPECT_EQ(authored.listItem.size(), 67u);
    // The draw leaves the last template out, so a list of one would leave nothing to draw from.
    EXPECT_GE(authored.twBossToiletController.size(), 2u);
    ASSERT_FALSE(authored.effects.empty());
    EXPECT_EQ(authored.effects[0], kBurstTemplate);
    EXPECT_EQ(authored.player, "Player");

    h.ClearLogs();
    // A rejected name costs only its own slot. The emptied slot still counts, hence "2 templates"
    // in the message below and not 1, and Circle still gets the valid first entry while Square
    // gets null.
    Pool bad = Pool::FromAsset(
        AssetReader::FromText("pool.json", R"({"_bullet": "Nope", "blocks": ["Placeholder", "Gone"]})")
            .root());
    EXPECT_TRUE(h.Logged("pool.json: field '_bullet' names no template \"Nope\"", engine::LogLevel::Error));
    EXPECT_TRUE(h.Logged("pool.json: field 'blocks[1]' names no template \"Gone\"", engine::LogLevel::Error));
    EXPECT_TRUE(h.Logged("pool.json: field 'blocks' has 2 templates for 5 kinds", engine::LogLevel::Error));
    EXPECT_EQ(bad.InstantiateBullet(), nullptr);
    EXPECT_EQ(bad.InstantiateBlock(BlockType::Square, {0, 0, 0}), nullptr);
    EXPECT_NE(bad.InstantiateBlock(BlockType::Circle, {0, 0, 0}), nullptr);
}

} // namespace
