/*
 * Keeps the started routines in a list and resumes each when its wait is over. Start runs a
 * routine to its first wait; after that the Resume passes drive it. Every ending goes through
 * Finalize, which destroys the coroutine frame and marks the state done, while Compact removes
 * done states only after a pass, so indexes hold during the loops. A routine that is stopped while
 * executing is finalized once it suspends.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

// The owner must not be null when the routine has a body. An empty routine gives back a handle
// that is already done.
Coroutine RoutineScheduler::Start(Behaviour* owner, IEnumerator routine) {
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    if (!state->handle) {
        state->done = true;
        return Coroutine(state);
    }
    state->owner = owner;
    // Needed before the first Resume, since Suspend finds the state through this pointer.
    state->handle.promise().state = state.get();
    ++owner->routineCount_;
    states_.push_back(state);
    Resume(state);
    return Coroutine(state);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s) {
    auto keep = s; // the routine may drop the last other reference while it runs
    s->running = true;
    // Drops what the last wait held and falls back to a next-frame wait, which stands unless the
    // routine records another.
    s->wait = WaitRequest{};
    s->wait.frame = Time::frameCount();
    s->handle.resume();
    s->running = false;
    // A stop asked for during the run takes effect here, because a coroutine cannot be destroyed
    // while it executes.
    if (s->handle.done() || s->stopRequested) Finalize(*s);
}

void RoutineScheduler::Finalize(RoutineState& s) {
    if (s.done) return;
    // Set first, so that re-entry from the nested stop or from destructors of locals returns at
    // once and the owner's count drops only once.
    s.done = true;
    dirty_ = true;
    if (auto nested = s.nested.lock(); nested && s.stopRequested) Stop(nested);
    if (s.handle) {
        auto h = s.handle;
        s.handle = {};
        h.destroy(); // runs the destructors of the routine's locals
    }
    s.wait = WaitRequest{};
    if (Behaviour* o = s.owner.get()) --o->routineCount_;
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->done) return;
    s->stopRequested = true;
    if (!s->running) Finalize(*s);
}

void RoutineScheduler::StopAll(Behaviour* owner) {
    // Index loop: finalising may stop nested routines, which only flips flags.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        // A copy, since the list may grow and reallocate while destructors run.
        auto s = states_[i];
        if (!s->done && s->owner.get() == owner) Stop(s);
    }
}

void RoutineScheduler::StopEverything() {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        auto s = states_[i];
        if (!s->done) {
            s->stopRequested = true;
            if (!s->running) Finalize(*s);
        }
    }
    // A routine still executing survives this through the reference Resume keeps, and is finalized
    // when it suspends.
    states_.clear();
}

bool RoutineScheduler::Ready(const RoutineState& s) const {
    const WaitRequest& w = s.wait;
    if (w.frame >= Time::frameCount()) return false;
    switch (w.kind) {
    case WaitRequest::Kind::NextFrame: return true;
    case WaitRequest::Kind::GameSeconds: return Time::timeAsDouble() >= w.deadline;
    case WaitRequest::Kind::RealSeconds: return Time::unscaledTimeAsDouble() >= w.deadline;
    // The predicate lives in the wait object, which has to stay alive while the routine is
    // suspended.
    case WaitRequest::Kind::Until: return !w.predicate || (*w.predicate)();
    case WaitRequest::Kind::While: return !w.predicate || !(*w.predicate)();
    case WaitRequest::Kind::Routine: return !w.routine || w.routine->done;
    case WaitRequest::Kind::Async: return !w.operation || w.operation->isDone();
    // Resumed only by ResumeWaiting.
    case WaitRequest::Kind::EndOfFrame:
    case WaitRequest::Kind::FixedUpdate: return false;
    }
    return false;
}

void RoutineScheduler::ResumeFrame() {
    const std::size_t n = states_.size(); // started during this pass: from next frame
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<RoutineState> s = states_[i];
        if (s->done || s->running) continue;
        // The owner was destroyed without stopping its routines.
        if (!s->owner) {
            Stop(s);
            continue;
        }
        // A nested child sits after its parent in the list, so if it ends in this pass in frame 5,
        // the parent goes on in frame 6.
        if (Ready(*s)) Resume(s);
    }
    Compact();
}

void RoutineScheduler::ResumeWaiting(WaitRequest::Kind kind) {
    const std::size_t n = states_.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<RoutineState> s = states_[i];
        // The frame stamp is not checked here: an end-of-frame wait begun during Update resumes at
        // the end of that same frame. Each routine is visited once, so waiting again holds until
        // the next pass.
        if (s->done || s->running || s->wait.kind != kind) continue;
        if (!s->owner) {
            Stop(s);
            continue;
        }
        Resume(s);
    }
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeWaiting(WaitRequest::Kind::EndOfFrame);
    Compact();
}

// Leaves done states in the list for a later frame pass to remove.
void RoutineScheduler::ResumeFixed() { ResumeWaiting(WaitRequest::Kind::FixedUpdate); }

void RoutineScheduler::Compact() {
    if (!dirty_) return;
    dirty_ = false;
    std::erase_if(states_, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

std::size_t RoutineScheduler::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(states_.begin(), states_.end(), [](const auto& s) { return !s->done; }));
}

} // namespace engine
