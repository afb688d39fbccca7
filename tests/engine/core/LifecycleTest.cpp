/*
 * Checks when a component's callbacks run: on creation, scene load, activation, enabling, stepping
 * and destruction. Most tests attach Probe components, which append a tag and the callback's name
 * to one shared list, then compare that list with the expected sequence. The fixture empties the
 * list and registers a three-probe template before each test. Callbacks that belong to a frame
 * need a Step on the harness, while waking and switching on or off happen inside the call that
 * causes them.
 */
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
// Global because OnDisable and OnDestroy entries are read after the probes that wrote them are
// gone.
std::vector<std::string> g_events;

class Probe : public Behaviour {
public:
    // The order is set in the constructor, so it is already known when the component first wakes.
    explicit Probe(std::string tag, int order = 0) : tag_(std::move(tag)) { SetExecutionOrder(order); }
    void Awake() override { g_events.push_back(tag_ + ".Awake"); }
    void OnEnable() override { g_events.push_back(tag_ + ".OnEnable"); }
    void Start() override { g_events.push_back(tag_ + ".Start"); }
    void Update() override { g_events.push_back(tag_ + ".Update"); }
    void OnDisable() override { g_events.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { g_events.push_back(tag_ + ".OnDestroy"); }

private:
    std::string tag_;
};

// Adds the probes so that execution order matches neither the order of adding nor the hierarchy:
// 100 comes first, -100 sits on a child, and the default 0 is added last. Sorted, they run early,
// plain, late.
void BuildOrderedTemplate(GameObject& root) {
    root.AddComponent<Probe>("late", 100);
    GameObject* child = GameObject::Create("Child", root.transform());
    child->AddComponent<Probe>("early", -100);
    root.AddComponent<Probe>("plain");
}

// A new fixture, and so a new harness, is built for each test, but the event list is global and
// has to be cleared by hand.
class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_events.clear();
        Templates::Register("Ordered", BuildOrderedTemplate);
    }
    engine::testing::Harness h;
};
} // namespace

// No Step is taken, so every event here came from inside Instantiate. Awake and OnEnable run as a
// pair for one component before the next component starts, not as two separate passes.
TEST_F(LifecycleTest, InstantiateAwakensInsideTheCallByExecutionOrder) {
    GameObject* go = Instantiate("Ordered");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name, "Ordered(Clone)");
    const std::vector<std::string> expected = {"early.Awake", "early.OnEnable", "plain.Awake",
                                               "plain.OnEnable", "late.Awake", "late.OnEnable"};
    EXPECT_EQ(g_events, expected);
}

TEST_F(LifecycleTest, SceneLoadBuildsEverythingBeforeAwake) {
    h.SetBuildTable({{0, "fixture", [](Scene) {
                          GameObject* a = GameObject::Create("A");
                          a->AddComponent<Probe>("a", 5);
                          // Built objects do not wake while the builder runs.
                          g_events.push_back("built-a");
                          GameObject* b = GameObject::Create("B");
                          // The lower order is built second, so b waking before a shows that the
                          // whole scene is sorted, not each object by itself.
                          b->AddComponent<Probe>("b", -5);
                          g_events.push_back("built-b");
                      }}});
    h.LoadScene("fixture");
    const std::vector<std::string> expected = {"built-a", "built-b", "b.Awake", "b.OnEnable", "a.Awake", "a.OnEnable"};
    EXPECT_EQ(g_events, expected);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "fixture");
}

TEST_F(LifecycleTest, StartRunsBeforeFirstUpdateAndUpdatesFollowExecutionOrder) {
    Instantiate("Ordered");
    // Drops the Awake and OnEnable entries, leaving just what the frame adds.
    g_events.clear();
    h.Step();
    // All three Starts come before the first Update, so an Update can count on the Start of its
    // neighbours.
    const std::vector<std::string> expected = {"early.Start", "plain.Start", "late.Start",
                                               "early.Update", "plain.Update", "late.Update"};
    EXPECT_EQ(g_events, expected);
}

TEST_F(LifecycleTest, InactiveTemplateWakesOnActivation) {
    Templates::Register("Dormant", [](GameObject& root) {
        root.AddComponent<Probe>("d");
        // Switched off while the template is still being built, before Instantiate would wake it,
        // so even Awake waits for the later SetActive(true).
        root.SetActive(false);
    });
    GameObject* go = Instantiate("Dormant");
    EXPECT_TRUE(g_events.empty());
    go->SetActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"d.Awake", "d.OnEnable"}));
}

// An OnEnable that switches on another object wakes it inside the first activation; the rest of the first
// object's components still wake afterwards, each once.
TEST_F(LifecycleTest, ActivationInsideOnEnableWakesBothSubtreesOnce) {
    // Does not test other for null, so the pointer must be set before the object carrying it is
    // activated.
    struct Opener : Behaviour {
        GameObject* other = nullptr;
        void OnEnable() override {
            g_events.push_back("opener.OnEnable");
            other->SetActive(true);
        }
    };
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<Probe>("o1");
    GameObject::Create("Child", other->transform())->AddComponent<Probe>("o2");
    other->SetActive(false);
    GameObject* first = GameObject::Create("First");
    // Switched off while still empty, so the components added below do not wake on being added.
    first->SetActive(false);
    first->AddComponent<Opener>()->other = other;
    first->AddComponent<Probe>("f");
    // Drops what o1 and o2 logged while they were built and switched off.
    g_events.clear();

    first->SetActive(true);
    // The other object woke when it was built (it was active then); only its OnEnables run again.
    EXPECT_EQ(g_events, (std::vector<std::string>{"opener.OnEnable", "o1.OnEnable", "o2.OnEnable", "f.Awake",
                                                  "f.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyRunsDisableThenDestroyAtEndOfFrame) {
    GameObject* go = Instantiate("Ordered");
    Ref<GameObject> ref(go);
    // Tracks a component as well as its object, since both have to read as null once the object is
    // gone.
    Ref<Probe> probe(go->GetComponent<Probe>());
    h.Step();
    g_events.clear();
    Object::Destroy(go);
    EXPECT_TRUE(ref) << "a destroyed object lives until the end of the frame";
    h.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probe);
    // Updates are filtered out, so the test does not depend on whether the doomed object still
    // updates in its last frame. Three OnDisable and three OnDestroy entries must remain.
    std::erase_if(g_events, [](const std::string& e) { return e.find("Update") != std::string::npos; });
    ASSERT_EQ(g_events.size(), 6u);
    // Only the two phases are compared: all three disables come before any destroy, and the order
    // of probes within a phase is left open.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NE(g_events[i].find("OnDisable"), std::string::npos) << g_events[i];
    for (std::size_t i = 3; i < 6; ++i) EXPECT_NE(g_events[i].find("OnDestroy"), std::string::npos) << g_events[i];
}

TEST_F(LifecycleTest, RefsReadNullAfterDestroyImmediateAndSceneUnload) {
    GameObject* go = GameObject::Create("Now");
    Ref<GameObject> now(go);
    // Takes effect inside the call, with no Step before the reference is checked.
    Object::DestroyImmediate(go);
    EXPECT_FALSE(now);

    h.SetBuildTable({{0, "a", [](Scene) { GameObject::Create("InA")->AddComponent<Probe>("x"); }},
                     {1, "b", [](Scene) { GameObject::Create("InB"); }}});
    h.LoadScene("a");
    Ref<Probe> inA(FindObjectOfType<Probe>());
    // Makes sure the reference was set at first, or the later check for null would prove nothing.
    ASSERT_TRUE(inA);
    // Additive, so that scene a is still loaded and goes only through the explicit unload.
    h.LoadScene("b", LoadSceneMode::Additive);
    SceneManager::UnloadSceneAsync("a");
    h.Step();
    EXPECT_FALSE(inA);
    EXPECT_FALSE(SceneManager::IsSceneLoaded("a"));
    EXPECT_TRUE(SceneManager::IsSceneLoaded("b"));
}

TEST_F(LifecycleTest, DeactivationRunsOnDisableButKeepsAwakeState) {
    GameObject* go = Instantiate("Ordered");
    h.Step();
    g_events.clear();
    go->SetActive(false);
    EXPECT_EQ(g_events.size(), 3u);
    h.Step();
    EXPECT_EQ(g_events.size(), 3u) << "no Update while inactive";
    g_events.clear();
    go->SetActive(true);
    // No second Awake. This time the order is the root's components as they were added, then the
    // child's, whereas the first waking in Instantiate went by execution order.
    EXPECT_EQ(g_events, (std::vector<std::string>{"late.OnEnable", "plain.OnEnable", "early.OnEnable"}));
}

// The probe wakes as soon as it is added, so disabling it logs an OnDisable straight away. Two
// frames then pass without Start or Update, and Start runs in the first frame after it is enabled
// again, just before Update.
TEST_F(LifecycleTest, DisabledBehaviourSkipsUpdateAndDefersStart) {
    GameObject* go = GameObject::Create("G");
    auto* p = go->AddComponent<Probe>("p");
    p->SetEnabled(false);
    h.Step(2);
    EXPECT_EQ(g_events, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.OnDisable"}));
    g_events.clear();
    p->SetEnabled(true);
    h.Step();
    EXPECT_EQ(g_events, (std::vector<std::string>{"p.OnEnable", "p.Start", "p.Update"}));
}

// Inactive objects are left out by default; passing true brings them in, so the count goes from 1
// to 2.
TEST_F(LifecycleTest, FindObjectsOfTypeSkipsInactiveUnlessAsked) {
    GameObject::Create("A")->AddComponent<Probe>("a");
    GameObject* b = GameObject::Create("B");
    b->AddComponent<Probe>("b");
    b->SetActive(false);
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Probe>(true).size(), 2u);
}

TEST_F(LifecycleTest, PersistentObjectsSurviveSingleLoads) {
    h.SetBuildTable({{0, "a", [](Scene) {}}, {1, "b", [](Scene) {}}});
    h.LoadScene("a");
    GameObject* keep = GameObject::Create("Keep");
    Object::DontDestroyOnLoad(keep);
    // Created in the active scene a, so it goes when the single load of b replaces that scene.
    Ref<GameObject> gone(GameObject::Create("Gone"));
    Ref<GameObject> kept(keep);
    h.LoadScene("b");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(gone);
    EXPECT_EQ(kept->scene().name(), "DontDestroyOnLoad");
    // The persistent scene has a name but is not counted.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(LifecycleTest, FocusPauseAndQuitReachEnabledBehaviours) {
    struct Listener : Behaviour {
        std::vector<std::string>* log;
        explicit Listener(std::vector<std::string>* l) : log(l) {}
        void OnApplicationFocus(bool f) override { log->push_back(f ? "focus" : "blur"); }
        void OnApplicationPause(bool p) override { log->push_back(p ? "pause" : "resume"); }
        void OnApplicationQuit() override { log->push_back("quit"); }
    };
    std::vector<std::string> log;
    GameObject::Create("L")->AddComponent<Listener>(&log);
    // The Send calls deliver at once, so the log fills without a Step.
    h.world().SendFocus(false);
    h.world().SendPause(true);
    h.world().SendPause(false);
    h.world().SendQuit();
    EXPECT_EQ(log, (std::vector<std::string>{"blur", "pause", "resume", "quit"}));
}
