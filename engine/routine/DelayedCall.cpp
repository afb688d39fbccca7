/*
 * Queues callbacks with a due time and runs those that have come due each time Run is called.
 * DelayedCall is a static front that forwards to the queue of the current World. Run moves due
 * callbacks out of the queue into a separate batch before calling them, so callbacks may add or
 * kill calls freely, and a kill has to look in both places.
 */
#include "engine/routine/DelayedCall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

DelayedCallHandle DelayedCall::After(Object* owner, float seconds, std::function<void()> fn, bool realtime) {
    return World::Current().delayedCalls().Add(owner, seconds, std::move(fn), realtime);
}

void DelayedCall::Kill(DelayedCallHandle& h) {
    // A handle may outlive its World; with none current there is nothing to kill. The id is zeroed
    // either way, so a second Kill does nothing.
    if (h.id && World::TryCurrent()) World::Current().delayedCalls().Kill(h.id);
    h.id = 0;
}

void DelayedCall::KillAll(Object* owner) { World::Current().delayedCalls().KillAll(owner); }

bool DelayedCall::IsPending(DelayedCallHandle h) {
    return h.id && World::TryCurrent() && World::Current().delayedCalls().IsPending(h.id);
}

DelayedCallHandle DelayedCalls::Add(Object* owner, double delay, std::function<void()> fn, bool realtime) {
    const double now = realtime ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
    // The owned flag tells a call made without an owner, which still runs, from one whose owner
    // has since died, which is dropped. A negative delay counts as 0: at time 10, a delay of 0.5
    // is due at 10.5 and one of -2 at 10.
    calls_.push_back(Call{nextId_, Ref<Object>(owner), owner != nullptr, now + std::max(0.0, delay), realtime,
                          std::move(fn)});
    return DelayedCallHandle{nextId_++};
}

void DelayedCalls::Kill(int id) {
    // Emptying the function marks the entry dead; the next Run erases it.
    for (auto& c : calls_)
        if (c.id == id) c.fn = nullptr;
    // Batch entries get a flag instead, because the function may be the one executing and clearing
    // it would destroy its captures under it.
    if (running_)
        for (auto& r : *running_)
            if (r.id == id) r.killed = true;
}

void DelayedCalls::KillAll(const Object* owner) {
    // Without this, null would match owned calls whose owner is already gone.
    if (!owner) return;
    for (auto& c : calls_)
        if (c.owned && c.owner.get() == owner) c.fn = nullptr;
    if (running_)
        for (auto& r : *running_)
            if (r.owned && r.owner.get() == owner) r.killed = true;
}

// False as soon as Run has taken the call into its batch, even before its function is called.
bool DelayedCalls::IsPending(int id) const {
    return std::any_of(calls_.begin(), calls_.end(), [id](const Call& c) { return c.id == id && c.fn; });
}

bool DelayedCalls::OwnerLive(const Object* o) {
    if (auto* b = dynamic_cast<const SwitchableComponent*>(o)) return b->isActiveAndEnabled();
    if (auto* g = dynamic_cast<const GameObject*>(o)) return g->activeInHierarchy();
    return o != nullptr;
}

void DelayedCalls::Run() {
    if (calls_.empty()) return;
    const double game = Time::timeAsDouble(), real = Time::unscaledTimeAsDouble();
    // Due calls in due order; calls added while running wait for a later frame. The scratch list is taken
    // for the run, so a call that reaches back in finds it empty, and handed back to keep its room.
    std::vector<Ready> ready = std::move(ready_);
    ready.clear();
    for (Call& c : calls_) {
        // Each call is compared with the clock it was added under; both clocks are read once, so
        // the whole pass sees one time.
        if (c.fn && (c.realtime ? real : game) >= c.due) {
            ready.push_back({c.id, c.due, c.owner, c.owned, std::move(c.fn)});
            c.fn = nullptr;
        }
    }
    std::erase_if(calls_, [](const Call& c) { return !c.fn; }); // the ready and the killed
    if (ready.empty()) {
        ready_ = std::move(ready);
        return;
    }
    // Stable, so calls with equal due times run in the order they were added.
    std::stable_sort(ready.begin(), ready.end(),
                     [](const Ready& a, const Ready& b) { return a.due < b.due; });
    running_ = &ready;
    for (Ready& r : ready) {
        // Checked just before each call, so an earlier callback in the batch can still cancel a
        // later one by killing it or disabling its owner.
        if (r.killed || (r.owned && !OwnerLive(r.owner.get()))) continue;
        if (r.fn) r.fn();
    }
    running_ = nullptr;
    ready.clear();
    ready_ = std::move(ready);
}

} // namespace engine
