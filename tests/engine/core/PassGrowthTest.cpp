/*
 * Checks that a component added in the middle of an update pass, with an earlier execution order
 * than those already running, does not disturb that pass. Each Step component logs its name, and
 * one of them creates the newcomer from a hook inside its own Update.
 */
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {
std::vector<std::string> g_updates;

class Step : public Behaviour {
public:
    explicit Step(std::string name, int order = 0) : name_(std::move(name)) { SetExecutionOrder(order); }
    std::function<void()> onUpdate;
    void Update() override {
        g_updates.push_back(name_);
        // The hook is emptied before it runs, so it fires once and the following frame adds no
        // second newcomer.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }

private:
    std::string name_;
};
} // namespace

TEST(PassGrowthTest, ComponentOfANewEarlierOrderAddedMidPassLeavesThePassIntact) {
    engine::testing::Harness h;
    g_updates.clear();
    auto* first = GameObject::Create("a")->AddComponent<Step>("a");
    GameObject::Create("b")->AddComponent<Step>("b");
    GameObject::Create("c")->AddComponent<Step>("c");
    h.Step();
    first->onUpdate = [] { GameObject::Create("early")->AddComponent<Step>("early", -100); };
    g_updates.clear();
    h.Step();
    // Order -100 sorts ahead of a, whose turn has already begun, so the newcomer waits a frame.
    // None of the others is skipped or run twice.
    EXPECT_EQ(g_updates, (std::vector<std::string>{"a", "b", "c"}));
    g_updates.clear();
    h.Step();
    EXPECT_EQ(g_updates, (std::vector<std::string>{"early", "a", "b", "c"}));
}
