/*
 * Checks how events reach their listeners by letting each listener append a line to the shared
 * list g_calls and comparing that list with an exact expected order. The fixture empties the list
 * before each test, and tests that look at a second raise empty it again or expect the lines to
 * pile up. Listener is a plain object, while GoldCounter is an engine component, needed where a
 * listener is destroyed in the middle of a raise. Both carry an onGold hook through which a test
 * changes subscriptions, raises again, destroys an object or throws while the bus is still
 * delivering.
 */
#include "framework/core/EventManager.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using framework::EventManager;
using framework::GameEvent;

namespace {
struct AddGoldEvent : GameEvent {
    int gold = 0;
};
struct PlayerDieEvent : GameEvent {};

std::vector<std::string> g_calls;

struct Listener {
    explicit Listener(std::string n) : name(std::move(n)) {}
    std::string name;
    std::function<void()> onGold;
    // The entry is recorded before the hook runs, so a hook that throws or raises another event
    // still leaves this call first in the list.
    void OnGold(AddGoldEvent& e) {
        g_calls.push_back(name + ":" + std::to_string(e.gold));
        if (onGold) onGold();
    }
    void OnGoldConst(const AddGoldEvent&) { g_calls.push_back(name + ":const"); }
    void OnAny(GameEvent&) { g_calls.push_back(name + ":any"); }
    void OnDie(PlayerDieEvent&) { g_calls.push_back(name + ":die"); }
};

class GoldCounter : public Behaviour {
public:
    std::function<void()> onGold;
    void OnGold(AddGoldEvent&) {
        // The component records its object's name, so the entry shows which of the two game
        // objects was reached.
        g_calls.push_back(gameObject()->name);
        if (onGold) onGold();
    }
};

class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    void RaiseGold(int gold) {
        AddGoldEvent e;
        e.gold = gold;
        bus.Raise(e);
    }
    EventManager bus;
    Listener a{"a"};
    Listener b{"b"};
    Listener c{"c"};
};
} // namespace

TEST_F(EventManagerTest, ListenerIsItsObjectAndMethodAndIsNeverAddedTwice) {
    bus.AddListener(&a, &Listener::OnGold);
    bus.AddListener(&a, &Listener::OnGold);
    bus.AddListener(&b, &Listener::OnGold);
    bus.AddListener(&a, &Listener::OnGoldConst);
    // Four adds leave three entries, because the second add repeats both object and method. The
    // same object with another method, or the same method with another object, counts as a
    // separate listener.
    EXPECT_EQ(bus.DelegateLookupCount(), 3);
    RaiseGold(5);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:5", "b:5", "a:const"}));

    // A freshly named pair removes the earlier subscription; removing again or something never added is
    // quiet.
    bus.RemoveListener(EventManager::EventDelegate<AddGoldEvent>(&a, &Listener::OnGold));
    bus.RemoveListener(&a, &Listener::OnGold);
    bus.RemoveListener(&c, &Listener::OnGold);
    g_calls.clear();
    RaiseGold(1);
    // Only the pair of a and OnGold has gone. The const handler of a stays, and b moves to the
    // front without a change in the relative order.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b:1", "a:const"}));
    EXPECT_EQ(bus.DelegateLookupCount(), 2);
}

TEST_F(EventManagerTest, DeliveryIsByExactClassAndAClassLosesItsChainWithItsLastListener) {
    bus.AddListener(&a, &Listener::OnAny);
    bus.AddListener(&b, &Listener::OnDie);
    RaiseGold(3);
    bus.Raise(PlayerDieEvent{});
    bus.Raise(GameEvent{});
    // The gold event of 3 leaves no entry: a listens for the base class GameEvent, and a derived
    // event is not passed up to it. Only the plain GameEvent raised last reaches a.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b:die", "a:any"}));

    bus.RemoveListener(&b, &Listener::OnDie);
    EXPECT_FALSE(bus.HasChain(typeid(PlayerDieEvent)));
    // Raising a class that has no chain is allowed and does nothing. The next add then builds a
    // new chain for it.
    bus.Raise(PlayerDieEvent{});
    bus.AddListener(&c, &Listener::OnDie);
    EXPECT_TRUE(bus.HasChain(typeid(PlayerDieEvent)));
}

TEST_F(EventManagerTest, RaiseWalksTheChainAsItStoodWhenItBegan) {
    bus.AddListener(&a, &Listener::OnGold);
    bus.AddListener(&b, &Listener::OnGold);
    bus.AddListener(&c, &Listener::OnGold);
    // a removes itself and c, and adds a newcomer; b is still called, c too (it was in the chain).
    Listener late{"late"};
    // The hook stays set after the first raise, but it cannot run again because it has removed a
    // from the chain.
    a.onGold = [&] {
        bus.RemoveListener(&a, &Listener::OnGold);
        bus.RemoveListener(&c, &Listener::OnGold);
        bus.AddListener(&late, &Listener::OnGold);
    };
    RaiseGold(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:1", "b:1", "c:1"}));
    g_calls.clear();
    RaiseGold(2);
    // The changes made during the first raise show up here: a and c are gone, and late stands
    // after b, where it was appended.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b:2", "late:2"}));
}

TEST_F(EventManagerTest, NestedRaiseCompletesBeforeTheOuterGoesOn) {
    bus.AddListener(&a, &Listener::OnGold);
    bus.AddListener(&b, &Listener::OnGold);
    bus.AddListener(&c, &Listener::OnDie);
    a.onGold = [&] { bus.Raise(PlayerDieEvent{}); };
    RaiseGold(7);
    // The inner event is delivered in full while a is still being called, so c:die falls between
    // the two gold entries.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:7", "c:die", "b:7"}));
}

TEST_F(EventManagerTest, ListenerDestroyedDuringARaiseIsSkipped) {
    engine::testing::Harness h;
    auto* first = GameObject::Create("first")->AddComponent<GoldCounter>();
    auto* second = GameObject::Create("second")->AddComponent<GoldCounter>();
    bus.AddListener(first, &GoldCounter::OnGold);
    bus.AddListener(second, &GoldCounter::OnGold);
    // Destruction has to be immediate here, so that second is already gone when the walk gets to
    // its entry.
    first->onGold = [&] { Object::DestroyImmediate(second->gameObject()); };
    RaiseGold(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first"}));
    // It stays subscribed until removed, and keeps being skipped.
    EXPECT_EQ(bus.DelegateLookupCount(), 2);
    // The hook uses the raw pointer second, whose object no longer exists, so it must be cleared
    // before the next raise.
    first->onGold = nullptr;
    RaiseGold(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "first"}));
}

TEST_F(EventManagerTest, AFailingListenerStopsTheRaiseAndReachesTheRaiser) {
    bus.AddListener(&a, &Listener::OnGold);
    bus.AddListener(&b, &Listener::OnGold);
    a.onGold = [] { throw std::runtime_error("boom"); };
    EXPECT_THROW(RaiseGold(1), std::runtime_error);
    // The exception leaves through Raise, so b, which comes after a, is not called.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:1"}));
    a.onGold = nullptr;
    bus.AddListener(&c, &Listener::OnGold); // the chain is not left shared by the failed raise
    g_calls.clear();
    RaiseGold(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:2", "b:2", "c:2"}));
}
