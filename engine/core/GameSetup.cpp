/*
 * Keeps setup steps sorted as they register, then runs them front to back against a World.
 */
#include "engine/core/GameSetup.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
struct Entry {
    int order;
    GameSetup::Step step;
};
std::vector<Entry>& Steps() {
    // Built on first call, so registration works from static initialisers in whatever order they
    // run.
    static std::vector<Entry> steps;
    return steps;
}
} // namespace

bool GameSetup::Register(int order, Step step) {
    auto& s = Steps();
    // Steps with equal order keep their registration order.
    auto it = std::upper_bound(s.begin(), s.end(), order, [](int o, const Entry& e) { return o < e.order; });
    s.insert(it, Entry{order, std::move(step)});
    return true;
}

void GameSetup::RunAll(World& world) {
    for (auto& e : Steps()) e.step(world);
}

bool GameSetup::empty() { return Steps().empty(); }

} // namespace engine
