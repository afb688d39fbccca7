/*
 * Checks the pooling of game objects, the manager that keeps pools by ID, and a small pool for
 * plain C++ objects. Bot counts its wake-ups in g_awakes and writes pool notices to g_notices, so
 * tests can tell a reused instance from a fresh clone and a sleeping one from one that has woken.
 * The fixture resets both, registers an active and an inactive template, and makes the root passed
 * to the pools. Most checks follow instances through taking, giving back and taking again,
 * comparing pointers and the number still cached. Frames are stepped where a destruction or a
 * coroutine needs time to finish.
 */
#include "framework/core/FastPool.h"
#include "framework/core/FastPoolManager.h"
#include "framework/core/MemoryPool.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using framework::FastPool;
using framework::FastPoolManager;
using framework::IFastPoolItem;
using framework::PoolItemNotificationType;

namespace {
int g_awakes = 0;
std::vector<std::string> g_notices;

class Bot : public Behaviour, public IFastPoolItem {
public:
    void Awake() override { ++g_awakes; }
    void OnFastInstantiate() override { g_notices.push_back("take"); }
    void OnFastDestroy() override { g_notices.push_back("give"); }
};

class FastPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_awakes = 0;
        g_notices.clear();
        // Templates are found by name, so they must be registered before a test builds a pool from
        // them.
        Templates::Register("PoolBot", [](GameObject& root) { root.AddComponent<Bot>(); });
        // An authored template that is saved inactive.
        Templates::Register("PoolBotInactive", [](GameObject& root) {
            root.AddComponent<Bot>();
            root.SetActive(false);
        });
        root = GameObject::Create("PoolRoot")->transform();
    }
    engine::testing::Harness h;
    Transform* root = nullptr;
};
} // namespace

TEST_F(FastPoolTest, CacheIsLastInFirstOutAndCapacityOverflowIsDestroyed) {
    // The last two numbers are the preload count and the capacity. With 0 preloaded, the three
    // takes below each build a new clone.
    FastPool pool("PoolBot", root, false, 0, 2);
    GameObject* a = pool.FastInstantiate();
    GameObject* b = pool.FastInstantiate();
    GameObject* c = pool.FastInstantiate();
    // A Ref turns false once its object is destroyed, which the raw pointer c cannot show.
    Ref<GameObject> third(c);
    pool.FastDestroy(a);
    pool.FastDestroy(b);
    pool.FastDestroy(c);
    EXPECT_EQ(pool.Cached(), 2);
    EXPECT_FALSE(a->activeSelf());
    h.Step();
    EXPECT_FALSE(third) << "beyond capacity the instance is destroyed";

    const Vector3 at{1, 2, 3};
    GameObject* again = pool.FastInstantiate(at, Quat::identity, nullptr);
    // The cache holds a and then b, since c came when two were already stored. The last one given
    // back is taken first, so b comes out before a.
    EXPECT_EQ(again, b);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform()->position(), at);
    EXPECT_EQ(pool.FastInstantiate(), a);
}

TEST_F(FastPoolTest, InstanceGivenBackTwiceIsHandedOutOnce) {
    // A capacity of 0 does not mean that nothing is kept: the pool still caches what it is given.
    // Two pools share the template so that a can be offered to the wrong one while it is cached.
    FastPool first("PoolBot", root, false, 0, 0);
    FastPool second("PoolBot", root, false, 0, 0);
    GameObject* a = first.FastInstantiate();
    first.FastDestroy(a);
    first.FastDestroy(a);
    second.FastDestroy(a);
    // The first return is accepted silently. The repeat to the same pool and the return to the
    // other pool give one message each, so being cached is known across pools.
    EXPECT_EQ(h.CountLogged("is already cached in a pool"), 2);
    EXPECT_EQ(first.Cached(), 1);
    EXPECT_EQ(second.Cached(), 0);
    EXPECT_EQ(first.FastInstantiate(), a);
    // The single cached entry has just been taken, so this take has to build a new clone.
    EXPECT_NE(first.FastInstantiate(), a);
    // Handed out again, it may come back.
    first.FastDestroy(a);
    EXPECT_EQ(first.Cached(), 1);
}

TEST_F(FastPoolTest, CachedInstanceDestroyedByHandIsSkippedWithAWarning) {
    FastPool pool("PoolBot", root, false, 2, 0);
    ASSERT_EQ(pool.Cached(), 2);
    GameObject* top = pool.FastInstantiate();
    pool.FastDestroy(top);
    // The pool still holds an entry for the destroyed instance, and it lies on top. The next take
    // drops it with a warning and goes on to the other preloaded one, which is why nothing remains
    // cached.
    Object::DestroyImmediate(top);
    GameObject* next = pool.FastInstantiate();
    EXPECT_NE(next, nullptr);
    EXPECT_TRUE(h.Logged("The pool of PoolBot holds an empty entry", LogLevel::Warning));
    EXPECT_EQ(pool.Cached(), 0);
    pool.FastDestroy(static_cast<GameObject*>(nullptr));
    EXPECT_TRUE(h.Logged("Attempt to destroy a null object", LogLevel::Warning));
}

TEST_F(FastPoolTest, WarmPoolBuildsAsleepAndHandsOutAwakeActiveClones) {
    FastPool pool("PoolBotInactive", root, true, 3, 0);
    // The warm pool has already built three instances here, yet Awake has not run on them.
    EXPECT_EQ(g_awakes, 0) << "preloaded instances wake only when first handed out";
    EXPECT_NE(root->Find("PoolBotInactive_SceneSource"), nullptr);
    Bot* bot = pool.FastInstantiate<Bot>();
    ASSERT_NE(bot, nullptr);
    EXPECT_TRUE(bot->gameObject()->activeInHierarchy());
    EXPECT_EQ(g_awakes, 1);
    // Two preloaded instances are left after the first take, so the third pass builds a new clone.
    // One wake-up before the loop and three in it give the 4 expected below.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(pool.FastInstantiate()->activeInHierarchy());
    EXPECT_EQ(g_awakes, 4) << "the fourth is a fresh clone, activated too";

    FastPool cold("PoolBotInactive", root, false, 0, 0);
    // The template is saved inactive. The warm pool above activated its clones, but this one
    // leaves them as the template has them.
    EXPECT_FALSE(cold.FastInstantiate()->activeSelf())
        << "without warming, a fresh clone keeps its template's state";
}

TEST_F(FastPoolTest, InterfaceNotificationsOnTakeAndGiveBack) {
    FastPool pool("PoolBot", root, false, 0, 0);
    pool.NotificationType = PoolItemNotificationType::Interface;
    GameObject* go = pool.FastInstantiate();
    pool.FastDestroy(go);
    pool.FastInstantiate();
    // The first take builds a clone and gives no notice, the return adds give, and the second take
    // comes from the cache and adds take.
    EXPECT_EQ(g_notices, (std::vector<std::string>{"give", "take"})) << "a fresh clone is not told";
}

TEST_F(FastPoolTest, ManagerLookupsCreateMissingPoolsAndKeepIdsApart) {
    FastPool* byTemplate = FastPoolManager::GetPool("PoolBot", false);
    ASSERT_NE(byTemplate, nullptr);
    // A lookup that finds no pool creates one, and here it starts with five instances already
    // cached.
    EXPECT_EQ(byTemplate->Cached(), 5);
    // The flag differs from the first call but the same pool comes back, so it plays no part in
    // finding an existing pool.
    EXPECT_EQ(FastPoolManager::GetPool("PoolBot", true), byTemplate);

    FastPool* byId = FastPoolManager::GetPool(7, "PoolBot", false);
    ASSERT_NE(byId, nullptr);
    // An explicit ID makes a pool of its own, even for a template that already has one.
    EXPECT_NE(byId, byTemplate);
    EXPECT_EQ(byId->ID(), 7);
    EXPECT_EQ(FastPoolManager::GetPool(7, "", false), byId);

    FastPool* component = FastPoolManager::GetPool<Bot>("PoolBotInactive", false);
    ASSERT_NE(component, nullptr);
    // Asking by component type also creates the pool, but this one starts without any cached
    // instances.
    EXPECT_EQ(component->Cached(), 0);

    EXPECT_EQ(FastPoolManager::GetPool("", true), nullptr);
    EXPECT_TRUE(h.Logged("Trying to get pool for null object", LogLevel::Error));
    EXPECT_EQ(FastPoolManager::GetPool("NoSuchTemplate", true), nullptr);
    EXPECT_TRUE(h.Logged("Creating a pool with no template ('NoSuchTemplate')", LogLevel::Error));

    FastPoolManager::DestroyPool(byTemplate);
    // Pools are keyed by an ID derived from the template name, and destroying a pool also takes
    // its key out of the manager.
    EXPECT_EQ(FastPoolManager::Instance()->Pools().count(FastPool::TemplateID("PoolBot")), 0u);
}

TEST_F(FastPoolTest, AuthoredPoolsAndASecondManager) {
    h.SetBuildTable({{0, "pools", [](Scene) {
                          auto* m = GameObject::Create("Pools")->AddComponent<FastPoolManager>();
                          for (int i = 0; i < 2; ++i) {
                              // The entries are filled in after AddComponent. During a scene load
                              // the components wake after the builder has run, so the manager
                              // finds both entries.
                              FastPool& p = m->predefinedPools.emplace_back();
                              p.sourceTemplate = "PoolBot";
                              p.PreloadCount = 1;
                          }
                          GameObject::Create("Other")->AddComponent<FastPoolManager>();
                      }}});
    h.LoadScene("pools");
    EXPECT_TRUE(h.Logged("several pools with the same ID", LogLevel::Error));
    EXPECT_TRUE(
        h.Logged("You cannot have more than one instance of FastPoolManager in the scene!", LogLevel::Error));
    ASSERT_TRUE(FastPoolManager::Instance());
    EXPECT_EQ(FastPoolManager::Instance()->gameObject()->name, "Pools");
    // Both entries use the same template and so the same ID. The second is reported and left out,
    // leaving one pool.
    EXPECT_EQ(FastPoolManager::Instance()->Pools().size(), 1u);
}

TEST_F(FastPoolTest, SlowClearTakesOneInstancePerFrame) {
    FastPool pool("PoolBot", root, false, 3, 0);
    auto* runner = GameObject::Create("Runner")->AddComponent<Behaviour>();
    runner->StartCoroutine(pool.CoClearCache());
    // Starting the coroutine removes nothing yet. The first step takes one instance, and the next
    // three are more than enough for the remaining two.
    EXPECT_EQ(pool.Cached(), 3);
    h.Step();
    EXPECT_EQ(pool.Cached(), 2);
    h.Step(3);
    EXPECT_EQ(pool.Cached(), 0);
}

namespace {
struct Bullet : framework::IPoolable {
    int hits = 0;
    void Reset() override { hits = 0; }
};
} // namespace

TEST(MemoryPoolTest, FreeResetsAndKeepsBeyondThePreloadedCount) {
    framework::MemoryPool<Bullet> pool(1);
    auto a = pool.Get();
    auto b = pool.Get(); // the stack was empty: a new one
    a->hits = 3;
    // Ownership moves into the pool below, so the raw pointer is kept only to recognise the object
    // later.
    Bullet* raw = a.get();
    pool.Free(std::move(a));
    pool.Free(std::move(b));
    // The pool was preloaded with one object but keeps both, so that number is not an upper limit.
    EXPECT_EQ(pool.Count(), 2u);
    // b was freed last and is taken here. The result is dropped, which leaves a for the next call,
    // with its hits of 3 reset to 0.
    pool.Get();
    auto again = pool.Get();
    EXPECT_EQ(again.get(), raw);
    EXPECT_EQ(again->hits, 0);
}
