#pragma once
#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"

#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

class Behaviour;
struct RoutineState;

// What a suspended routine waits for. Wait objects are immutable descriptions; the deadline lives here.
struct WaitRequest {
    enum class Kind { NextFrame, EndOfFrame, FixedUpdate, GameSeconds, RealSeconds, Until, While, Routine, Async };
    Kind kind = Kind::NextFrame;
    double deadline = 0;
    const std::function<bool()>* predicate = nullptr;
    std::shared_ptr<RoutineState> routine;
    AsyncOperationPtr operation;
    int frame = 0; // frame the wait began; nothing resumes on that same frame
};

// The return type of a routine body: `IEnumerator Countdown() { co_await WaitForSeconds(1); ... }`.
class IEnumerator {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        IEnumerator get_return_object() { return IEnumerator(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    IEnumerator() = default;
    explicit IEnumerator(Handle h) : handle_(h) {}
    IEnumerator(IEnumerator&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    IEnumerator& operator=(IEnumerator&& o) noexcept;
    IEnumerator(const IEnumerator&) = delete;
    IEnumerator& operator=(const IEnumerator&) = delete;
    ~IEnumerator();

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    explicit operator bool() const { return static_cast<bool>(handle_); }

    // Awaiting a routine body runs it as a child of the current routine's owner and waits for its end.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Handle to a started routine (what StartCoroutine returns). Awaiting it waits until the routine ends.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const;
    explicit operator bool() const { return state_ != nullptr; }
    const std::shared_ptr<RoutineState>& state() const { return state_; }
    bool operator==(const Coroutine& o) const { return state_ == o.state_; }

    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(IEnumerator::Handle h) const;
    void await_resume() const noexcept {}

private:
    std::shared_ptr<RoutineState> state_;
};

namespace detail {
void Suspend(IEnumerator::Handle h, WaitRequest req);
double GameTime();
double RealTime();
} // namespace detail

struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(IEnumerator::Handle h) const { detail::Suspend(h, {}); }
    void await_resume() const noexcept {}
};
inline constexpr WaitForNextFrame NextFrame{};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(IEnumerator::Handle h) const {
        WaitRequest r;
        r.kind = WaitRequest::Kind::EndOfFrame;
        detail::Suspend(h, r);
    }
    void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(IEnumerator::Handle h) const {
        WaitRequest r;
        r.kind = WaitRequest::Kind::FixedUpdate;
        detail::Suspend(h, r);
    }
    void await_resume() const noexcept {}
};

// Game (scaled) seconds: holds while the time scale is 0.
class WaitForSeconds {
public:
    explicit WaitForSeconds(float seconds) : seconds_(seconds) {}
    float seconds() const { return seconds_; }
    bool await_ready() const noexcept { return false; }
    void await_suspend(IEnumerator::Handle h) const {
        WaitRequest r;
        r.kind = WaitRequest::Kind::GameSeconds;
        r.deadline = detail::GameTime() + seconds_;
        detail::Suspend(h, r);
    }
    void await_resume() const noexcept {}

private:
    float seconds_;
};

// Real (unscaled) seconds: runs on at time scale 0.
class WaitForSecondsRealtime {
public:
    explicit WaitForSecondsRealtime(float seconds) : seconds_(seconds) {}
    float seconds() const { return seconds_; }
    bool await_ready() const noexcept { return false; }
    void await_suspend(IEnumerator::Handle h) const {
        WaitRequest r;
        r.kind = WaitRequest::Kind::RealSeconds;
        r.deadline = detail::RealTime() + seconds_;
        detail::Suspend(h, r);
    }
    void await_resume() const noexcept {}

private:
    float seconds_;
};

// Checked once a frame from the next frame on, so it never resumes in the frame it began.
// GCC 12 destroys non-trivial temporaries of a co_await expression twice: a predicate whose captures own
// something (a shared_ptr, a string) must be a named local, `WaitUntil ready(...); co_await ready;`.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> p) : predicate_(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(IEnumerator::Handle h) const {
        WaitRequest r;
        r.kind = WaitRequest::Kind::Until;
        r.predicate = &predicate_;
        detail::Suspend(h, r);
    }
    void await_resume() const noexcept {}

private:
    std::function<bool()> predicate_;
};

class WaitWhile {
public:
    explicit WaitWhile(std::function<bool()> p) : predicate_(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(IEnumerator::Handle h) const {
        WaitRequest r;
        r.kind = WaitRequest::Kind::While;
        r.predicate = &predicate_;
        detail::Suspend(h, r);
    }
    void await_resume() const noexcept {}

private:
    std::function<bool()> predicate_;
};

// Waits until the operation is done; resumes on a later frame.
struct WaitForAsync {
    AsyncOperationPtr op;
    bool await_ready() const noexcept { return false; }
    void await_suspend(IEnumerator::Handle h) const {
        WaitRequest r;
        r.kind = WaitRequest::Kind::Async;
        r.operation = op;
        detail::Suspend(h, r);
    }
    void await_resume() const noexcept {}
};
inline WaitForAsync operator co_await(const AsyncOperationPtr& op) { return WaitForAsync{op}; }

} // namespace engine
