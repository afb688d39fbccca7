/*
 * Carries out calls on tween handles by resolving the handle's id to its TweenData on each call;
 * when the lookup fails, settings and controls do nothing and queries return a fallback. Settings
 * write fields of the data directly, except callbacks, which go through the manager, as do the
 * controls. Several settings are ignored once the tween is nested in a sequence or has started,
 * because the manager has by then used the old value. Settings return a handle with the same id,
 * so a chain keeps working even after its tween has died.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

#include <cmath>
#include <limits>
#include <memory>

namespace engine {

using detail::TweenCallbacks;
using detail::TweenData;

namespace {

// A successful Lookup means that a World with a manager is current, so dereferencing Current()
// needs no check of its own. The reference given to fn must not be kept beyond the call, since a
// killed tween's slot is reused.
template <class Fn> void With(TweenId id, Fn&& fn) {
    if (TweenData* d = TweenManager::Lookup(id)) fn(*d, *TweenManager::Current());
}

// R is deduced from the fallback alone, and the result of fn is converted to it.
template <class R, class Fn> R Read(TweenId id, R fallback, Fn&& fn) {
    const TweenData* d = TweenManager::Lookup(id);
    return d ? fn(*d) : fallback;
}

} // namespace

template <class Self> Self TweenOps<Self>::SetEase(Ease ease) const {
    With(id_, [&](TweenData& d, TweenManager&) {
        // Ease::Custom means a curve, and this overload has none to offer, so it becomes Linear.
        d.ease = ease == Ease::Custom ? Ease::Linear : ease;
        // Eased prefers a curve over the ease, so a curve left from an earlier call would hide the
        // new ease.
        d.curve.reset();
        d.easeOvershoot = 0.f;
        d.easePeriod = 0.f;
    });
    return self();
}

template <class Self> Self TweenOps<Self>::SetEase(Ease ease, float overshootOrAmplitude) const {
    // Must come first: the one-argument form zeroes both parameters and would wipe values written
    // before it.
    SetEase(ease);
    With(id_, [&](TweenData& d, TweenManager&) { d.easeOvershoot = overshootOrAmplitude; });
    return self();
}

template <class Self> Self TweenOps<Self>::SetEase(Ease ease, float amplitude, float period) const {
    SetEase(ease);
    With(id_, [&](TweenData& d, TweenManager&) {
        d.easeOvershoot = amplitude;
        d.easePeriod = period;
    });
    return self();
}

template <class Self> Self TweenOps<Self>::SetEase(const AnimationCurve& curve) const {
    With(id_, [&](TweenData& d, TweenManager&) {
        // Eased reads the time of the last key, so a stored curve needs at least one key.
        if (curve.empty()) {
            // An empty authored curve would freeze the value at its start; play it straight instead.
            Debug::LogWarning("Tween.SetEase: the animation curve has no keys; using Linear");
            d.curve.reset();
            d.ease = Ease::Linear;
            return;
        }
        // Keeps its own copy, so the caller may change or destroy the curve afterwards.
        d.curve = std::make_shared<const AnimationCurve>(curve);
        d.ease = Ease::Custom;
    });
    return self();
}

template <class Self> Self TweenOps<Self>::SetDelay(float seconds) const {
    With(id_, [&](TweenData& d, TweenManager&) {
        // Insert has already folded a nested tween's delay into its place on the timeline, and
        // after the start the delay is over.
        if (d.nested || d.startFired) return;
        d.delay = std::max(0.f, seconds);
    });
    return self();
}

template <class Self> Self TweenOps<Self>::SetLoops(int loops) const {
    With(id_, [&](TweenData& d, TweenManager&) {
        // The sequence fixed the length of this item from its loop count at insertion, so the
        // count must not change later.
        if (d.nested) return;
        // Negative counts become -1 (forever) and 0 becomes 1, so -5 gives -1 and 3 stays 3.
        d.loops = loops < 0 ? -1 : std::max(1, loops);
    });
    return self();
}

template <class Self> Self TweenOps<Self>::SetLoops(int loops, LoopType type) const {
    SetLoops(loops);
    With(id_, [&](TweenData& d, TweenManager&) {
        if (!d.nested) d.loopType = type;
    });
    return self();
}

template <class Self> Self TweenOps<Self>::SetUpdate(bool ignoreTimeScale) const {
    With(id_, [&](TweenData& d, TweenManager&) { d.unscaled = ignoreTimeScale; });
    return self();
}

template <class Self> Self TweenOps<Self>::SetId(int id) const {
    With(id_, [&](TweenData& d, TweenManager&) {
        d.intId = id;
        // The separate flag leaves the whole int range usable as ids, 0 included.
        d.hasIntId = true;
    });
    return self();
}

template <class Self> Self TweenOps<Self>::SetId(std::string_view id) const {
    With(id_, [&](TweenData& d, TweenManager&) { d.stringId.assign(id); });
    return self();
}

template <class Self> Self TweenOps<Self>::SetTarget(Object* target) const {
    With(id_, [&](TweenData& d, TweenManager&) {
        d.target = Ref<Object>(target);
        // Remembers that a target was given: a reference to a destroyed object and one never set
        // both read as null, but only the first may kill the tween. Passing null removes the
        // binding.
        d.hasTarget = target != nullptr;
    });
    return self();
}

template <class Self> Self TweenOps<Self>::SetLink(Object* owner) const {
    With(id_, [&](TweenData& d, TweenManager&) {
        d.link = Ref<Object>(owner);
        d.hasLink = owner != nullptr;
    });
    return self();
}

template <class Self> Self TweenOps<Self>::SetAutoKill(bool autoKill) const {
    With(id_, [&](TweenData& d, TweenManager&) {
        if (!d.nested) d.autoKill = autoKill;
    });
    return self();
}

template <class Self> Self TweenOps<Self>::SetRelative(bool relative) const {
    With(id_, [&](TweenData& d, TweenManager&) {
        // Startup folds the offset into the end value once, so a later change would have no
        // consistent meaning.
        if (!d.startupDone) d.relative = relative;
    });
    return self();
}

template <class Self> Self TweenOps<Self>::SetSpeedBased(bool speedBased) const {
    With(id_, [&](TweenData& d, TweenManager&) {
        // Startup turns the speed into seconds once. Sequences leave Startup before that step, and
        // a nested tween's length is already fixed on its timeline.
        if (!d.startupDone && !d.nested && !d.isSequence) d.speedBased = speedBased;
    });
    return self();
}

template <class Self> Self TweenOps<Self>::SetTimeScale(float scale) const {
    // Zero freezes the tween while it still counts as playing. The factor is applied in the
    // manager's per-frame step, which nested tweens do not go through.
    With(id_, [&](TweenData& d, TweenManager&) { d.timeScale = std::max(0.f, scale); });
    return self();
}

// Goes through SetCallback because a callback may replace itself while it runs, and the manager
// then has to postpone the change. The lambda runs at most once, so moving fn out of it is fine.
#define NINEFOLD_TWEEN_CALLBACK(Name, field)                                                                 \
    template <class Self> Self TweenOps<Self>::Name(TweenCallback fn) const {                                \
        With(id_, [&](TweenData& d, TweenManager& m) {                                                       \
            m.SetCallback(d, &TweenCallbacks::field, std::move(fn));                                         \
        });                                                                                                  \
        return self();                                                                                       \
    }
NINEFOLD_TWEEN_CALLBACK(OnStart, onStart)
NINEFOLD_TWEEN_CALLBACK(OnPlay, onPlay)
NINEFOLD_TWEEN_CALLBACK(OnPause, onPause)
NINEFOLD_TWEEN_CALLBACK(OnUpdate, onUpdate)
NINEFOLD_TWEEN_CALLBACK(OnStepComplete, onStepComplete)
NINEFOLD_TWEEN_CALLBACK(OnComplete, onComplete)
NINEFOLD_TWEEN_CALLBACK(OnKill, onKill)
#undef NINEFOLD_TWEEN_CALLBACK

template <class Self> void TweenOps<Self>::Play() const {
    With(id_, [](TweenData& d, TweenManager& m) { m.Play(d); });
}

template <class Self> void TweenOps<Self>::Pause() const {
    With(id_, [](TweenData& d, TweenManager& m) { m.Pause(d); });
}

template <class Self> void TweenOps<Self>::TogglePause() const {
    With(id_, [](TweenData& d, TweenManager& m) {
        if (d.playing)
            m.Pause(d);
        else
            m.Play(d);
    });
}

template <class Self> void TweenOps<Self>::Restart(bool includeDelay) const {
    With(id_, [&](TweenData& d, TweenManager& m) { m.Restart(d, includeDelay); });
}

template <class Self> void TweenOps<Self>::Rewind() const {
    With(id_, [](TweenData& d, TweenManager& m) { m.Rewind(d); });
}

template <class Self> void TweenOps<Self>::Complete() const {
    With(id_, [](TweenData& d, TweenManager& m) { m.Complete(d); });
}

template <class Self> void TweenOps<Self>::Kill(bool complete) const {
    With(id_, [&](TweenData& d, TweenManager& m) { m.Kill(d, complete); });
}

template <class Self> void TweenOps<Self>::Goto(float position, bool andPlay) const {
    With(id_, [&](TweenData& d, TweenManager& m) { m.Goto(d, position, andPlay); });
}

template <class Self> bool TweenOps<Self>::IsActive() const {
    return TweenManager::Lookup(id_) != nullptr;
}

template <class Self> bool TweenOps<Self>::IsPlaying() const {
    // The playing flag stays set when a tween completes, hence the second test.
    return Read(id_, false, [](const TweenData& d) { return d.playing && !d.complete; });
}

template <class Self> bool TweenOps<Self>::IsComplete() const {
    return Read(id_, false, [](const TweenData& d) { return d.complete; });
}

template <class Self> float TweenOps<Self>::Elapsed(bool includeLoops) const {
    return Read(id_, 0.f, [&](const TweenData& d) {
        if (includeLoops) return static_cast<float>(d.position);
        // On completion completedLoops equals loops, so the subtraction below would give 0: three
        // loops of 2 s end at 6 - 3 * 2. A finished tween reports a full loop instead.
        if (d.complete) return d.duration;
        // With a duration of 2 and one loop done, position 3 gives 1. Yoyo loops count upwards
        // too.
        return static_cast<float>(d.position - static_cast<double>(d.completedLoops) * d.duration);
    });
}

template <class Self> float TweenOps<Self>::Duration(bool includeLoops) const {
    return Read(id_, 0.f, [&](const TweenData& d) {
        if (!includeLoops) return d.duration;
        return d.infinite() ? std::numeric_limits<float>::infinity()
                            : d.duration * static_cast<float>(d.loops);
    });
}

template <class Self> float TweenOps<Self>::ElapsedPercentage(bool includeLoops) const {
    const float dur = Duration(includeLoops);
    // Without a length there is nothing to divide by, so progress is either none or all.
    if (dur <= 0.f) return IsComplete() ? 1.f : 0.f;
    if (std::isinf(dur)) return 0.f;
    return Mathf::Clamp01(Elapsed(includeLoops) / dur);
}

template <class Self> int TweenOps<Self>::CompletedLoops() const {
    return Read(id_, 0, [](const TweenData& d) { return d.completedLoops; });
}

template <class Self> int TweenOps<Self>::Loops() const {
    return Read(id_, 0, [](const TweenData& d) { return d.loops; });
}

template <class Self> float TweenOps<Self>::Delay() const {
    return Read(id_, 0.f, [](const TweenData& d) { return d.delay; });
}

template <class Self> float TweenOps<Self>::ElapsedDelay() const {
    return Read(id_, 0.f, [](const TweenData& d) { return d.elapsedDelay; });
}

template <class Self> WaitUntil TweenOps<Self>::WaitForCompletion() const {
    const TweenId id = id_;
    // Copies the id rather than capturing this, since the condition outlives what is often a
    // temporary handle. A killed tween also ends the wait, so the routine cannot hang on it.
    return WaitUntil([id] {
        const TweenData* d = TweenManager::Lookup(id);
        return !d || d->complete;
    });
}

// The member bodies live in this file, so a further handle type needs its own line here or it will
// not link. self() returns by value, which needs the complete Tweener and Sequence types.
template class TweenOps<Tween>;
template class TweenOps<Tweener>;
template class TweenOps<Sequence>;

} // namespace engine
