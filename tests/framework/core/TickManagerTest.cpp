/*
 * Checks the manager that ticks registered objects each frame, group by group. Ticker components
 * register when enabled and write their name to g_ticks when ticked, so the list gives the order
 * of one frame. Frame clears that list, steps the harness once and returns a copy. Hooks run
 * inside a tick remove or add members while the manager is still walking its list, and GroupTwo
 * registers directly with the manager under an ID of its own. No test sets up a manager: the first
 * tickable brings one.
 */
#include "framework/core/TickManager.h"
#include "framework/core/TickableBehaviour.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using framework::ITickable;
using framework::TickableBehaviour;
using framework::TickManager;

namespace {
std::vector<std::string> g_ticks;

class Ticker : public TickableBehaviour {
public:
    std::function<void()> onTick;
    void OnTickableUpdated(float) override {
        g_ticks.push_back(gameObject()->name);
        if (onTick) onTick();
    }
};

// Forgets the base unregistering: it stays registered while disabled and registers again when re-enabled.
class ForgetfulTicker : public Ticker {
public:
    void OnTickableDisabled() override {}
};

// A tickable of its own group, outside the component base.
struct GroupTwo : ITickable {
    // Counts its own ticks instead of writing to g_ticks, so it does not disturb the names
    // expected from the components.
    int ticks = 0;
    // Holds the position that the manager reports through SetListIndex; -1 means it has not been
    // given one.
    int index = -1;
    int GetId() override { return 2; }
    void OnTickableEnabled() override {}
    void OnTickableDisabled() override {}
    void OnTickableUpdated(float) override { ++ticks; }
    void OnTickableFixedUpdated(float) override {}
    void SetListIndex(int i) override { index = i; }
    int GetListIndex() override { return index; }
};

// Adding the component enables it at once, so the order of these calls is the order of ticking.
Ticker* MakeTicker(const std::string& name) {
    return GameObject::Create(name)->AddComponent<Ticker>();
}

class TickManagerTest : public ::testing::Test {
protected:
    std::vector<std::string> Frame() {
        g_ticks.clear();
        h.Step();
        return g_ticks;
    }
    engine::testing::Harness h;
};
using Ticks = std::vector<std::string>;
} // namespace

TEST_F(TickManagerTest, TicksInOrderOfEnablingAndReEnablingMovesToTheEnd) {
    Ticker* a = MakeTicker("a");
    Ticker* b = MakeTicker("b");
    MakeTicker("c");
    ASSERT_TRUE(TickManager::Instance()) << "the first tickable brings a manager when the boot scene has not";
    EXPECT_EQ(Frame(), (Ticks{"a", "b", "c"}));
    b->SetEnabled(false);
    EXPECT_EQ(Frame(), (Ticks{"a", "c"}));
    b->SetEnabled(true);
    // Enabling again appends b to the end instead of giving back its old place.
    EXPECT_EQ(Frame(), (Ticks{"a", "c", "b"}));
    a->gameObject()->SetActive(false);
    EXPECT_EQ(Frame(), (Ticks{"c", "b"}));
    EXPECT_EQ(TickManager::Instance()->keyList().size(), 1u) << "every component ticks in one group";
}

TEST_F(TickManagerTest, RemovalDuringTheWalkSkipsTheNextMemberForThatFrameOnly) {
    Ticker* a = MakeTicker("a");
    MakeTicker("b");
    MakeTicker("c");
    // The walk goes by position. With a, b, c in the list, a removes itself at position 0, b
    // slides into 0, and the walk goes on at 1 with c. On the next frame the list is b, c and both
    // are ticked.
    a->onTick = [a] { a->SetEnabled(false); };
    EXPECT_EQ(Frame(), (Ticks{"a", "c"}));
    EXPECT_EQ(Frame(), (Ticks{"b", "c"}));
}

TEST_F(TickManagerTest, TickableEnabledDuringTheWalkIsTickedThatFrame) {
    Ticker* a = MakeTicker("a");
    a->onTick = [a] {
        a->onTick = nullptr;
        MakeTicker("new");
    };
    // The new ticker is appended behind a while the walk is under way, and the walk still reaches
    // it, so its end is not fixed at the start.
    EXPECT_EQ(Frame(), (Ticks{"a", "new"}));
}

TEST_F(TickManagerTest, EmptiedGroupStaysAndIsSkipped) {
    MakeTicker("a");
    // The manager is handed the address of this local object, so it has to be removed before the
    // test ends.
    GroupTwo other;
    TickManager& m = TickManager::Current();
    m.AddTickable(&other);
    // Positions are counted within a group: a is already registered in another one, and this
    // object still gets 0.
    EXPECT_EQ(other.GetListIndex(), 0);
    h.Step();
    EXPECT_EQ(other.ticks, 1);
    m.RemoveTickable(&other);
    EXPECT_EQ(Frame(), (Ticks{"a"}));
    // The key of the emptied group stays in the list, so code that goes through the keys must cope
    // with a group of no members.
    EXPECT_EQ(m.keyList().size(), 2u);
    EXPECT_EQ(m.CountIn(2), 0);
}

TEST_F(TickManagerTest, OverrideWithoutBaseTicksTwiceButIsNeverTickedAfterDestruction) {
    auto* f = GameObject::Create("f")->AddComponent<ForgetfulTicker>();
    f->SetEnabled(false);
    f->SetEnabled(true);
    // Disabling did not unregister f, so enabling it added a second entry beside the first, and
    // each entry is ticked.
    EXPECT_EQ(Frame(), (Ticks{"f", "f"}));
    // The group ID is read now because f cannot be used after its object is destroyed.
    const int group = f->GetId();
    Object::Destroy(f->gameObject());
    h.Step();
    EXPECT_EQ(Frame(), Ticks{});
    EXPECT_EQ(TickManager::Instance()->CountIn(group), 0);
}

TEST_F(TickManagerTest, ManagerPersistsAndTicksThePhysicsStepToo) {
    struct Physics : TickableBehaviour {
        int steps = 0;
        void OnTickableFixedUpdated(float dt) override {
            ++steps;
            EXPECT_FLOAT_EQ(dt, Time::fixedDeltaTime());
        }
    };
    auto* p = GameObject::Create("p")->AddComponent<Physics>();
    h.StepSeconds(0.2);
    // Ten steps in 0.2 seconds correspond to a fixed step of 0.02. One step either way is allowed,
    // depending on where the interval starts.
    EXPECT_NEAR(p->steps, 10, 1);
    EXPECT_EQ(TickManager::Instance()->gameObject()->scene().handle(), h.world().persistentSceneHandle());
}

TEST_F(TickManagerTest, FirstTickableSpawnedDuringUpdateBringsTheManagerSafely) {
    struct Spawner : Behaviour {
        bool spawned = false;
        void Update() override {
            if (spawned) return;
            spawned = true;
            // This is the first tickable, so the manager is created in the middle of the engine's
            // update pass.
            MakeTicker("spawned");
        }
    };
    struct Counter : Behaviour {
        int updates = 0;
        void Update() override { ++updates; }
    };
    GameObject::Create("spawner")->AddComponent<Spawner>();
    // Created after the spawner so that its update is still due when the manager appears. A count
    // of 1 shows that it was neither skipped nor run twice.
    auto* after = GameObject::Create("after")->AddComponent<Counter>();
    h.Step();
    EXPECT_EQ(after->updates, 1) << "the rest of the frame's pass still runs";
    ASSERT_TRUE(TickManager::Instance());
    EXPECT_EQ(Frame(), (Ticks{"spawned"}));
}
