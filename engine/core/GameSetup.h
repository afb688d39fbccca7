#pragma once
#include <functional>

namespace engine {

class World;

// Layers above the engine register here (from static initialisers) what a fresh World needs from them:
// the scene table, templates, services. The app and the harness run them in order.
class GameSetup {
public:
    using Step = std::function<void(World&)>;
    // Returns a dummy so that it can initialise a static.
    static bool Register(int order, Step step);
    static void RunAll(World& world);
    static bool empty();
};

} // namespace engine
