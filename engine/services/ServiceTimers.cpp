/*
 * Turns delayed completions into posts on the main-thread queue. A request for the next frame with
 * no seconds goes straight to the queue; a longer one waits in a list that an EarlyUpdate hook
 * sweeps. ServiceDelivery wraps each callback with a weak token, so whether its owner still lives
 * is decided when the callback runs, not when it is scheduled.
 */
#include "engine/services/ServiceTimers.h"

#include "engine/core/MainThreadQueue.h"

#include <algorithm>

namespace engine {

ServiceTimers::ServiceTimers(World& world) : world_(world) {
    hook_ = world.AddHook(FramePhase::EarlyUpdate, -1000, [this] { PostDue(); });
}

ServiceTimers::~ServiceTimers() {
    world_.RemoveHook(hook_);
}

void ServiceTimers::Schedule(Delay delay, std::function<void()> fn) {
    if (delay.frames <= 1 && delay.seconds <= 0) {
        MainThreadQueue::Post(std::move(fn));
        return;
    }
    const TimeState& t = world_.time();
    // Both limits must pass: Seconds(0.5) asked on frame 10 at time 2.0 is due from frame 11 and
    // time 2.5, whichever comes last.
    items_.push_back(
        {t.frameCount + std::max(delay.frames, 1), t.unscaledTime + delay.seconds, std::move(fn)});
}

void ServiceTimers::PostDue() {
    if (items_.empty()) return;
    const TimeState& t = world_.time();
    // In scheduling order, so two completions due on one frame arrive in the order they were asked for.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& it = items_[i];
        if (t.frameCount >= it.dueFrame && t.unscaledTime + 1e-9 >= it.dueTime) {
            MainThreadQueue::Post(std::move(it.fn));
        } else {
            // Closes gaps in place; the test avoids moving an item onto itself, which could lose
            // its function.
            if (kept != i) items_[kept] = std::move(it);
            ++kept;
        }
    }
    items_.resize(kept);
}

void ServiceDelivery::Later(std::function<void()> fn, Delay delay) {
    std::weak_ptr<bool> alive = alive_;
    World::Current().Get<ServiceTimers>().Schedule(delay, [alive, fn = std::move(fn)] {
        if (alive.lock()) fn();
    });
}

void ServiceDelivery::Repeated(std::function<void()> fn, Delay delay, int times) {
    if (times <= 0) return;
    std::weak_ptr<bool> alive = alive_;
    auto shared = std::make_shared<std::function<void()>>(std::move(fn));
    World::Current().Get<ServiceTimers>().Schedule(delay, [this, alive, shared, times] {
        if (!alive.lock()) return;
        (*shared)();
        // The callback may have destroyed the owner, so the token is checked again before `this`
        // is used.
        if (times > 1 && alive.lock()) Repeated(*shared, Delay{}, times - 1);
    });
}

} // namespace engine
