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
    if (h.id && World::TryCurrent()) World::Current().delayedCalls().Kill(h.id);
    h.id = 0;
}

void DelayedCall::KillAll(Object* owner) { World::Current().delayedCalls().KillAll(owner); }

bool DelayedCall::IsPending(DelayedCallHandle h) {
    return h.id && World::TryCurrent() && World::Current().delayedCalls().IsPending(h.id);
}

DelayedCallHandle DelayedCalls::Add(Object* owner, double delay, std::function<void()> fn, bool realtime) {
    const double now = realtime ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
    calls_.push_back(Call{nextId_, Ref<Object>(owner), owner != nullptr, now + std::max(0.0, delay), realtime,
                          std::move(fn)});
    return DelayedCallHandle{nextId_++};
}

void DelayedCalls::Kill(int id) {
    for (auto& c : calls_)
        if (c.id == id) c.fn = nullptr;
}

void DelayedCalls::KillAll(const Object* owner) {
    if (!owner) return;
    for (auto& c : calls_)
        if (c.owned && c.owner.get() == owner) c.fn = nullptr;
}

bool DelayedCalls::IsPending(int id) const {
    return std::any_of(calls_.begin(), calls_.end(), [id](const Call& c) { return c.id == id && c.fn; });
}

bool DelayedCalls::OwnerLive(const Object* o) {
    if (auto* b = dynamic_cast<const Behaviour*>(o)) return b->isActiveAndEnabled();
    if (auto* g = dynamic_cast<const GameObject*>(o)) return g->activeInHierarchy();
    return o != nullptr;
}

void DelayedCalls::Run() {
    if (calls_.empty()) return;
    const double game = Time::timeAsDouble(), real = Time::unscaledTimeAsDouble();
    // Due calls in due order; calls added while running wait for a later frame.
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        const Call& c = calls_[i];
        if (c.fn && (c.realtime ? real : game) >= c.due) due.push_back(i);
    }
    std::stable_sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) { return calls_[a].due < calls_[b].due; });
    std::vector<std::pair<Ref<Object>, std::function<void()>>> toRun;
    std::vector<bool> owned;
    for (std::size_t i : due) {
        toRun.emplace_back(calls_[i].owner, std::move(calls_[i].fn));
        owned.push_back(calls_[i].owned);
        calls_[i].fn = nullptr;
    }
    std::erase_if(calls_, [](const Call& c) { return !c.fn; });
    for (std::size_t i = 0; i < toRun.size(); ++i) {
        if (owned[i] && !OwnerLive(toRun[i].first.get())) continue;
        if (toRun[i].second) toRun[i].second();
    }
}

} // namespace engine
