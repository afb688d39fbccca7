#pragma once
#include "engine/core/Object.h"

#include <functional>
#include <vector>

namespace engine {

struct DelayedCallHandle {
    int id = 0;
    explicit operator bool() const { return id != 0; }
};

// Calls bound to an owner that run after a delay in game or real time. A call whose owner is destroyed,
// inactive or disabled when it falls due is dropped.
class DelayedCall {
public:
    static DelayedCallHandle After(Object* owner, float seconds, std::function<void()> fn, bool realtime = false);
    static void Kill(DelayedCallHandle& h);
    static void KillAll(Object* owner);
    static bool IsPending(DelayedCallHandle h);
};

class DelayedCalls {
public:
    DelayedCalls() = default;
    DelayedCallHandle Add(Object* owner, double delay, std::function<void()> fn, bool realtime);
    void Kill(int id);
    void KillAll(const Object* owner);
    bool IsPending(int id) const;
    void Run();
    void Clear() { calls_.clear(); }

private:
    struct Call {
        int id;
        Ref<Object> owner;
        bool owned;
        double due;
        bool realtime;
        std::function<void()> fn;
    };
    struct Ready {
        int id;
        double due;
        Ref<Object> owner;
        bool owned;
        std::function<void()> fn;
        bool killed = false;
    };
    static bool OwnerLive(const Object* o);
    std::vector<Call> calls_;
    std::vector<Ready> ready_;             // scratch for Run
    std::vector<Ready>* running_ = nullptr; // the batch Run is calling, so kills reach it
    int nextId_ = 1;
};

} // namespace engine
