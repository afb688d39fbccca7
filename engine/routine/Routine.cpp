/*
 * Connects C++ coroutines to the scheduler. Awaiting something records a WaitRequest in the
 * routine's RoutineState through detail::Suspend, and the scheduler later reads it to decide when
 * to resume.
 */
#include "engine/routine/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/routine/RoutineScheduler.h"

#include <exception>

namespace engine {

// Rethrows to learn the type, logs and swallows it. The coroutine then reaches its final suspend
// point and counts as finished.
void IEnumerator::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError("Exception in routine: {0}", e.what());
    } catch (...) {
        Debug::LogError("Exception in routine");
    }
}

IEnumerator& IEnumerator::operator=(IEnumerator&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

IEnumerator::~IEnumerator() {
    if (handle_) handle_.destroy();
}

// Start runs the child at once up to its first wait. Even if the child ends there, the parent goes
// on in a later frame at the earliest. The nested link lets a stop of the parent reach the child.
void IEnumerator::await_suspend(Handle parent) {
    RoutineState* ps = parent.promise().state;
    WaitRequest r;
    r.kind = WaitRequest::Kind::Routine;
    if (ps) {
        if (Behaviour* owner = ps->owner.get()) {
            Coroutine child = World::Current().routines().Start(owner, std::move(*this));
            r.routine = child.state();
            ps->nested = child.state();
        }
    }
    detail::Suspend(parent, r);
}

bool Coroutine::IsRunning() const { return state_ && !state_->done; }

// Sets no nested link, so stopping the waiter leaves the awaited routine running.
void Coroutine::await_suspend(IEnumerator::Handle h) const {
    WaitRequest r;
    r.kind = WaitRequest::Kind::Routine;
    r.routine = state_;
    detail::Suspend(h, r);
}

namespace detail {
void Suspend(IEnumerator::Handle h, WaitRequest req) {
    RoutineState* s = h.promise().state;
    if (!s) {
        Debug::LogError("A routine waited without being started by StartCoroutine");
        return;
    }
    // Stamped here for every kind of wait: one begun in frame 100 passes the scheduler's Ready
    // check from frame 101.
    req.frame = Time::frameCount();
    s->wait = std::move(req);
}
double GameTime() { return Time::timeAsDouble(); }
double RealTime() { return Time::unscaledTimeAsDouble(); }
} // namespace detail

} // namespace engine
