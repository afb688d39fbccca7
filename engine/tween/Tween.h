#pragma once
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

#include <string_view>

namespace engine {

class AnimationCurve;
class Object;

// The chainable settings, callbacks, controls and queries every tween handle shares. A handle is a slot and a
// generation: cheap to copy, safe to keep across frames, and inert once its tween has been killed (every call
// then does nothing and the queries read as inactive). Settings return the handle so that they chain:
//
//   Tweener t = TweenLocalMoveY(card, y + 100, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f).SetUpdate(true);
//   Tweens::DelayedCall(2, [this] { Hide(); }).SetLink(this);
//
// Callbacks that capture a component should bind the tween to it (SetTarget or SetLink): a tween whose target
// or link is destroyed is killed silently and never calls back.
template <class Self> class TweenOps {
public:
    TweenOps() = default;
    explicit TweenOps(TweenId id) : id_(id) {}
    TweenId id() const { return id_; }

    // --- settings
    Self SetEase(Ease ease) const;
    Self SetEase(Ease ease, float overshootOrAmplitude) const;
    Self SetEase(Ease ease, float amplitude, float period) const;
    Self SetEase(const AnimationCurve& curve) const; // eases by the curve over its own time range
    Self SetDelay(float seconds) const;              // before the first loop only
    Self SetLoops(int loops) const;                  // -1: forever
    Self SetLoops(int loops, LoopType type) const;
    Self SetUpdate(bool ignoreTimeScale) const; // true: real time, runs on at time scale 0
    Self SetId(int id) const;
    Self SetId(std::string_view id) const;
    Self SetTarget(Object* target) const;             // what kill/pause by target match; its death kills
    Self SetLink(Object* owner) const;                // lifetime only: the owner's death kills silently
    Self SetAutoKill(bool autoKill = true) const;     // false: stays after completing, to be restarted
    Self SetRelative(bool relative = true) const;     // the end value is an offset from the start value
    Self SetSpeedBased(bool speedBased = true) const; // the duration argument is units per second
    Self SetTimeScale(float scale) const;             // this tween's own speed factor

    // --- callbacks (one of each kind; setting one again replaces it)
    Self OnStart(TweenCallback fn) const; // first time it starts, after the delay
    Self OnPlay(TweenCallback fn) const;  // on start and whenever it resumes from a pause
    Self OnPause(TweenCallback fn) const;
    Self OnUpdate(TweenCallback fn) const;       // every update that moved it
    Self OnStepComplete(TweenCallback fn) const; // every loop end
    Self OnComplete(TweenCallback fn) const;     // all loops done
    Self OnKill(TweenCallback fn) const; // killed, by hand or after completing (not for a dead target)

    // --- control
    void Play() const;
    void Pause() const;
    void TogglePause() const;
    void Restart(bool includeDelay = true) const;
    void Rewind() const;   // back to the start, paused
    void Complete() const; // to the end with its callbacks; no effect on infinite loops
    void Kill(bool complete = false) const;
    void Goto(float position, bool andPlay = false) const;

    // --- queries
    bool IsActive() const; // alive: not killed
    bool IsPlaying() const;
    bool IsComplete() const;
    float Elapsed(bool includeLoops = true) const;
    float Duration(bool includeLoops = true) const; // infinite loops: infinity
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;
    int Loops() const;
    float Delay() const;
    float ElapsedDelay() const;

    // co_await t.WaitForCompletion(): resumes once the tween completed or was killed.
    WaitUntil WaitForCompletion() const;

    explicit operator bool() const { return IsActive(); }
    bool operator==(const TweenOps& o) const { return id_ == o.id_; }

protected:
    Self self() const { return Self(id_); }
    TweenId id_;
};

// A handle to any tween or sequence.
class Tween : public TweenOps<Tween> {
public:
    using TweenOps::TweenOps;
};

} // namespace engine
