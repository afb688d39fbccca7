/*
 * Checks how a singleton component registers itself, initialises and deals with further copies
 * across scene loads. BootManager is marked to persist and lives on outside its scene, while
 * ModeController has no such mark and goes away with its scene. The fixture gives the harness a
 * table of small scenes, and each test loads them in an order that leads to a repeat, a twin or a
 * replacement. Init counters show which copy was initialised, and Ref handles show which copy was
 * destroyed. A frame is stepped before checking that a surplus or unloaded object has gone.
 */
#include "framework/core/Singleton.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using framework::Singleton;
using framework::SingletonAttribute;

namespace {
std::vector<std::string> g_log;

// A manager that survives scene loads, as the boot scene's managers do.
class BootManager : public Singleton<BootManager> {
public:
    // The true value asks for persistence. ModeController leaves the attribute out and stays tied
    // to its scene.
    static constexpr SingletonAttribute singletonAttribute{"BootManager", true};
    // A lower order wakes earlier, so other components can already find the manager in their own
    // Awake.
    BootManager() { SetExecutionOrder(-5000); }
    // Set by a test to show that the same object, and not a new one of the same type, is still
    // there after reloads.
    int state = 0;
    int inits = 0;

protected:
    void Init() override {
        ++inits;
        g_log.push_back("BootManager.Init");
    }
};

// A mode controller: bound to its scene.
class ModeController : public Singleton<ModeController> {
public:
    int inits = 0;

protected:
    void Init() override { ++inits; }
};

class Plain : public Behaviour {
public:
    void Awake() override {
        // Instance gives a handle that tests false when nothing is registered, so it can be asked
        // without creating a manager.
        g_log.push_back(std::string("Plain.Awake sees manager: ") + (BootManager::Instance() ? "yes" : "no"));
    }
};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        h.SetBuildTable(
            {{0, "boot",
              [](Scene) {
                  // Scene order puts the plain component first; the manager's order wakes it first.
                  GameObject::Create("Ui")->AddComponent<Plain>();
                  GameObject::Create("Managers")->AddComponent<BootManager>();
              }},
             {1, "home", [](Scene) {}},
             {2, "mode", [](Scene) { GameObject::Create("Controller")->AddComponent<ModeController>(); }},
             {3, "twins", [](Scene) {
                  GameObject::Create("A")->AddComponent<ModeController>();
                  GameObject::Create("B")->AddComponent<ModeController>();
              }}});
    }
    engine::testing::Harness h;
};
} // namespace

TEST_F(SingletonTest, PersistentManagerWakesFirstAndSurvivesItsSceneLoadingAgain) {
    EXPECT_FALSE(BootManager::Instance()) << "nothing is registered before the first object wakes";
    h.LoadScene("boot");
    // The scene creates the Plain component first, yet Init is logged first. Waking follows the
    // execution order, not the order of creation.
    EXPECT_EQ(g_log, (std::vector<std::string>{"BootManager.Init", "Plain.Awake sees manager: yes"}));
    Ref<BootManager> first = BootManager::Instance();
    ASSERT_TRUE(first);
    first->state = 42;

    h.LoadScene("home");
    // This load builds a second BootManager beside the persistent one. The step after it lets the
    // surplus copy disappear before the count is taken.
    h.LoadScene("boot");
    h.Step();

    EXPECT_EQ(FindObjectsOfType<BootManager>().size(), 1u);
    EXPECT_EQ(BootManager::Instance(), first);
    EXPECT_EQ(first->state, 42);
    // Init ran once for the surviving object over both loads of its scene.
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(first->gameObject()->scene().handle(), h.world().persistentSceneHandle());
    EXPECT_FALSE(h.Logged("more than one instance", LogLevel::Warning))
        << "meeting the persistent copy is normal";
}

TEST_F(SingletonTest, TwoCopiesInOneLoadLeaveExactlyOneInstanceInitialisedOnce) {
    h.LoadScene("twins");
    h.Step();
    const auto all = FindObjectsOfType<ModeController>(true);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(ModeController::Instance(), all[0]);
    // The object created first in the scene is kept, so which twin survives depends on the order
    // in the builder.
    EXPECT_EQ(all[0]->gameObject()->name, "A");
    EXPECT_EQ(all[0]->inits, 1);
    EXPECT_TRUE(h.Logged(
        "There is more than one instance of Singleton of type \"(anonymous namespace)::ModeController\"."
        " Keeping the first. Destroying the others.",
        LogLevel::Warning));
}

TEST_F(SingletonTest, SceneBoundSingletonIsReplacedWhenItsSceneLoadsAgain) {
    h.LoadScene("home");
    // The additive load keeps home open, so a scene remains when mode is unloaded below.
    h.LoadScene("mode", LoadSceneMode::Additive);
    Ref<ModeController> first = ModeController::Instance();
    ASSERT_TRUE(first);

    SceneManager::UnloadSceneAsync("mode");
    // The unload is asynchronous, so a frame has to pass before its result can be checked.
    h.Step();
    EXPECT_FALSE(ModeController::Instance()) << "the unloaded controller reads as missing";

    h.LoadScene("mode", LoadSceneMode::Additive);
    Ref<ModeController> second = ModeController::Instance();
    ASSERT_TRUE(second);
    EXPECT_NE(second.get(), nullptr);
    // The old handle follows one object and not the type, so it stays false although a new
    // controller is registered.
    EXPECT_FALSE(first);
    EXPECT_EQ(second->inits, 1);
}

TEST_F(SingletonTest, DuplicateNeverRunsItsOwnFrameWork) {
    h.LoadScene("mode");
    // A copy made during play (not at a load) is disabled at once and gone by the end of the frame.
    ModeController* copy = GameObject::Create("Copy")->AddComponent<ModeController>();
    // This is checked before any step: the copy is disabled within AddComponent itself, and Init
    // has not been called on it.
    EXPECT_FALSE(copy->enabled());
    EXPECT_EQ(copy->inits, 0);
    // After the step the raw pointer copy must not be used, so a Ref is taken while the object
    // still exists.
    Ref<ModeController> ref(copy);
    h.Step();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ModeController::Instance());
}
