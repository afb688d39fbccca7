#pragma once
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <memory>
#include <vector>

namespace engine {

class Behaviour;

struct RoutineState {
    IEnumerator::Handle handle;
    Ref<Behaviour> owner;
    WaitRequest wait;
    std::weak_ptr<RoutineState> nested; // a routine body this one awaits; stops with it
    bool done = false;
    bool running = false;
    bool stopRequested = false;
};

// Runs every routine of a World. Resumption happens once a frame after Update, end-of-frame waits after
// rendering, fixed-update waits after each fixed step.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();

    Coroutine Start(Behaviour* owner, IEnumerator routine);
    void Stop(const std::shared_ptr<RoutineState>& s);
    void StopAll(Behaviour* owner);
    void StopEverything();

    void ResumeFrame();
    void ResumeEndOfFrame();
    void ResumeFixed();
    std::size_t activeCount() const;

private:
    void Resume(const std::shared_ptr<RoutineState>& s);
    // Resumes the routines waiting for `kind` (end of frame, fixed step), from before this pass.
    void ResumeWaiting(WaitRequest::Kind kind);
    void Finalize(RoutineState& s);
    bool Ready(const RoutineState& s) const;
    void Compact();

    std::vector<std::shared_ptr<RoutineState>> states_;
    bool dirty_ = false;
};

} // namespace engine
