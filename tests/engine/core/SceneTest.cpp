/*
 * Checks how scene requests are queued, refused and carried out, and what happens to the objects
 * in those scenes. The fixture registers three scenes whose builders, together with an unload
 * handler, write to a shared list, so the order of loads and unloads can be compared. Requests
 * made directly through SceneManager are carried out by a later Step, which lets a test queue
 * several before any takes effect.
 */
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Counts builds of "home" only, to show whether a refused request rebuilt it.
int g_builds = 0;
std::vector<std::string> g_order;

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_builds = 0;
        g_order.clear();
        h.SetBuildTable({{0, "loading", [](Scene) { GameObject::Create("Boot"); }},
                         {1, "home", [](Scene s) {
                              ++g_builds;
                              g_order.push_back("load:" + s.name());
                              GameObject::Create("HomeRoot");
                          }},
                         {2, "mode", [](Scene s) { g_order.push_back("load:" + s.name()); }}});
        SceneManager::AddSceneUnloaded([](Scene s) { g_order.push_back("unload:" + s.name()); });
    }
    engine::testing::Harness h;
};
} // namespace

TEST_F(SceneTest, UnknownNamesAndIndicesAreRefusedAndChangeNothing) {
    h.LoadScene("home");
    // Drops earlier lines so that the log checks below see only the refusals.
    h.ClearLogs();
    SceneManager::LoadScene("../../etc/passwd");
    // An unknown name or index gives a null operation, so a caller has to test the pointer before
    // using it.
    EXPECT_EQ(SceneManager::LoadSceneAsync("nope"), nullptr);
    EXPECT_EQ(SceneManager::LoadSceneAsync(42), nullptr);
    h.Step();
    EXPECT_TRUE(h.Logged("'../../etc/passwd' couldn't be loaded", LogLevel::Error));
    EXPECT_TRUE(h.Logged("build index 42", LogLevel::Error));
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "home");
    EXPECT_EQ(g_builds, 1);
}

TEST_F(SceneTest, UnloadThenLoadInOneFrameKeepsRequestOrderAndGivesAFreshScene) {
    h.LoadScene("loading");
    h.LoadScene("home", LoadSceneMode::Additive);
    Ref<GameObject> oldRoot(GameObject::Find("HomeRoot"));
    ASSERT_TRUE(oldRoot);
    const Scene before = SceneManager::GetSceneByName("home");
    // Forgets the loads done as setup, leaving the two requests below.
    g_order.clear();

    SceneManager::UnloadSceneAsync("home");
    SceneManager::LoadSceneAsync("home", LoadSceneMode::Additive);
    h.Step();

    EXPECT_EQ(g_order, (std::vector<std::string>{"unload:home", "load:home"}));
    EXPECT_FALSE(oldRoot);
    const Scene after = SceneManager::GetSceneByName("home");
    EXPECT_TRUE(after.isLoaded());
    // Same name but a different handle: a Scene kept from before the unload does not stand for the
    // new one.
    EXPECT_NE(after, before);
    EXPECT_NE(GameObject::Find("HomeRoot"), nullptr);
}

TEST_F(SceneTest, SingleLoadReplacesEveryLoadedScene) {
    h.LoadScene("loading");
    h.LoadScene("mode", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "loading") << "additive loads keep the active scene";
    // Without a mode the load is single, so both loaded scenes go, the active and the additive
    // one, and Boot goes with its scene.
    h.LoadScene("home");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetSceneAt(0).name(), "home");
    EXPECT_EQ(GameObject::Find("Boot"), nullptr);
}

TEST_F(SceneTest, AsyncLoadHeldByActivationBlocksLaterOperations) {
    h.LoadScene("loading");
    g_order.clear();
    auto held = SceneManager::LoadSceneAsync("home", LoadSceneMode::Additive);
    // The load runs up to 0.9 and waits there. The one behind it is free to activate but still has
    // to wait, because operations finish in the order they were requested. Once released, both
    // finish within a single Step.
    held->allowSceneActivation = false;
    auto later = SceneManager::LoadSceneAsync("mode", LoadSceneMode::Additive);
    h.Step(3);
    EXPECT_FALSE(held->isDone());
    EXPECT_FLOAT_EQ(held->progress(), 0.9f);
    EXPECT_FALSE(later->isDone());
    held->allowSceneActivation = true;
    h.Step();
    EXPECT_TRUE(held->isDone());
    EXPECT_TRUE(later->isDone());
    EXPECT_EQ(g_order, (std::vector<std::string>{"load:home", "load:mode"}));
}

TEST_F(SceneTest, NewRootsGoToTheActiveScene) {
    h.LoadScene("loading");
    h.LoadScene("mode", LoadSceneMode::Additive);
    SceneManager::SetActiveScene(SceneManager::GetSceneByName("mode"));
    GameObject* go = GameObject::Create("X");
    EXPECT_EQ(go->scene().name(), "mode");
    // A child goes to its parent's scene, even though "mode" is the active one.
    GameObject* child = GameObject::Create("Y", GameObject::Find("Boot")->transform());
    EXPECT_EQ(child->scene().name(), "loading");
}

namespace {
// Lets go of its children as it is switched off, back to the persistent scene.
struct LetsGo : Behaviour {
    // Reads as null once the object is destroyed, which the early return in OnDisable relies on.
    Ref<GameObject> held;
    void OnDisable() override {
        if (!held) return;
        // Detached before the move, so that it is a root of its own and no longer part of the
        // hierarchy being torn down. The true asks for its world placement to be kept.
        held->transform()->SetParent(nullptr, true);
        Object::DontDestroyOnLoad(held.get());
    }
};
} // namespace

TEST_F(SceneTest, AnObjectLetGoOfDuringTheUnloadOutlivesItsScene) {
    h.LoadScene("home");
    SceneManager::LoadScene("mode", LoadSceneMode::Additive);
    h.Step();
    Object::DontDestroyOnLoad(GameObject::Create("Rider"));
    GameObject* rider = GameObject::Find("Rider");
    ASSERT_NE(rider, nullptr);
    // Makes "mode" active so that Platform is created there and is torn down with it.
    SceneManager::SetActiveScene(SceneManager::GetSceneByName("mode"));
    GameObject* platform = GameObject::Create("Platform");
    platform->AddComponent<LetsGo>()->held = rider;
    // Takes the rider out of the persistent scene and under an object that is about to be
    // unloaded.
    rider->transform()->SetParent(platform->transform(), true);
    const Ref<GameObject> kept(rider);
    SceneManager::UnloadSceneAsync("mode");
    // The second frame gives any destruction put off by the unload time to reach the rider.
    h.Step(2);
    ASSERT_TRUE(kept);
    // The platform was switched off while the rider was still its child, and that must not stick
    // to the rider.
    EXPECT_TRUE(kept->activeInHierarchy());
    EXPECT_EQ(kept->transform()->parent(), nullptr);
    EXPECT_EQ(GameObject::Find("Platform"), nullptr);
}
