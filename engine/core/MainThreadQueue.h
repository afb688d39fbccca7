#pragma once
#include <cstddef>
#include <functional>

namespace engine {

// Completions from services arrive here and run on the main thread, once per frame, never inside the
// call that posted them. Post may be called from any thread.
class MainThreadQueue {
public:
    static void Post(std::function<void()> fn);
    // Runs what was queued before this call; what those post runs next frame.
    static void Pump();
    static std::size_t pending();
    static void Clear();
};

} // namespace engine
