/*
 * Keeps the state of all tweens in recycled slots and advances them from a World hook. Update
 * calls Step for each live, playing tween that is not nested; Step takes the short FastStep route
 * or goes through delay, Startup and start callbacks to GotoForward, which crosses loops with
 * ApplyAt and ends in FinishLoops. For a sequence, ApplyAt runs a timeline that moves its nested
 * tweens with GotoNested. Callbacks and setters may kill or move the tween that called them, so
 * the code checks its state again afterwards. Killed slots are recycled only when no walk or
 * callback is on the stack.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenValue.h"

#include <algorithm>
#include <cmath>

namespace engine {

using detail::SequenceItem;
using detail::TweenCallbacks;
using detail::TweenChannel;
using detail::TweenData;
using detail::TweenShape;
using detail::TweenValueType;

namespace {

// Generations are unique across Worlds, so a handle from an earlier World never matches a new tween.
std::uint32_t g_nextGeneration = 0;

// Skips 0 when the counter wraps, because generation 0 marks a free slot or an empty id.
std::uint32_t NextGeneration() {
    if (++g_nextGeneration == 0) ++g_nextGeneration;
    return g_nextGeneration;
}

// Maps a seed and an index to [0, 1) without any stored state, so a shake evaluated twice at the
// same time gives the same offset. The low 24 bits over 2^24 fit a float exactly, so the result
// never rounds up to 1.
float Hash01(std::uint32_t seed, std::uint32_t i) {
    std::uint32_t x = seed * 0x9E3779B9u ^ (i + 1u) * 0x85EBCA6Bu;
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return static_cast<float>(x & 0xFFFFFFu) / 16777216.f;
}

// Picks z evenly in [-1, 1) and an angle around the axis, which spreads directions evenly over the
// sphere. Index i uses hashes 2i and 2i + 1, so neighbouring indexes share none. The max keeps
// rounding from handing sqrt a negative number.
Vector3 RandomUnit(std::uint32_t seed, std::uint32_t i) {
    const float z = Hash01(seed, i * 2u) * 2.f - 1.f;
    const float phi = Hash01(seed, i * 2u + 1u) * 2.f * Mathf::PI;
    const float r = std::sqrt(std::max(0.f, 1.f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

// Vibrato is a rate per second: 10 over 0.5 s gives 5 segments. At least 2 are needed for any
// movement between the fixed ends.
int Segments(float vibrato, float duration) {
    return std::max(2, static_cast<int>(vibrato * duration));
}

// A punch swings towards the punch first, then back past the start (scaled by elasticity), dying out
// linearly.
float PunchFactor(float t, int halfCycles, float elasticity) {
    // Exactly zero at both ends, so a punch leaves the value where it found it.
    if (t <= 0.f || t >= 1.f) return 0.f;
    // With 4 half cycles, t = 0.375 gives k = 1.5: the middle of lobe 1, where the sine is 1 and
    // the sign negative, so the factor is -elasticity * 0.625.
    const float k = t * static_cast<float>(halfCycles);
    const int i = static_cast<int>(std::floor(k));
    const float lobe = std::sin((k - static_cast<float>(i)) * Mathf::PI);
    const float sign = (i % 2 == 0) ? 1.f : -elasticity;
    return sign * (1.f - t) * lobe;
}

// Corner j of the path a shake follows through n segments; the first and last corners are zero.
// Directions flip between base and its opposite and are blended with a random one: randomness 0
// shakes along one line, 90 mixes both halves equally, 180 is fully random.
Vector3 ShakePoint(const TweenData& d, int j, int n) {
    if (j <= 0 || j >= n) return Vector3(0.f);
    const auto seed = static_cast<std::uint32_t>(d.params.w);
    const Vector3 base = RandomUnit(seed, 0);
    const Vector3 alternating = (j % 2 == 0) ? base : -base;
    const float randomness = Mathf::Clamp(d.params.y, 0.f, 180.f) / 180.f;
    Vector3 dir = Normalized(alternating * (1.f - randomness) +
                             RandomUnit(seed, static_cast<std::uint32_t>(j)) * randomness);
    // The two blended directions can cancel out, which would leave this corner without any offset.
    if (SqrMagnitude(dir) == 0.f) dir = base;
    // With fading on, corner 4 of 10 has 0.6 of the full strength.
    const float fade = d.params.z != 0.f ? 1.f - static_cast<float>(j) / static_cast<float>(n) : 1.f;
    return Vector3(dir.x * d.change.x, dir.y * d.change.y, dir.z * d.change.z) * fade;
}

// Moves in straight lines between corners: with 10 segments, t = 0.25 gives k = 2.5, halfway from
// corner 2 to corner 3.
Vector3 ShakeOffset(const TweenData& d, float t) {
    if (t <= 0.f || t >= 1.f) return Vector3(0.f);
    const int n = Segments(d.params.x, d.duration);
    const float k = t * static_cast<float>(n);
    // The cap keeps i + 1 within n should k round up to n.
    const int i = std::min(n - 1, static_cast<int>(std::floor(k)));
    return glm::mix(ShakePoint(d, i, n), ShakePoint(d, i + 1, n), k - static_cast<float>(i));
}

Quaternion ToQuat(const Vector4& v) {
    return detail::TweenValueTraits<Quaternion>::Unpack(v);
}
Vector4 FromQuat(const Quaternion& q) {
    return detail::TweenValueTraits<Quaternion>::Pack(q);
}

bool IsRotationEuler(TweenChannel c) {
    return c == TweenChannel::RotationEuler || c == TweenChannel::LocalRotationEuler;
}

// Gives the shorter way round: 350 becomes -10, -270 becomes 90, and 180 stays 180. fmod leaves a
// value within one turn, so a single correction is enough.
float WrapDelta(float d) {
    d = std::fmod(d, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d < -180.f) d += 360.f;
    return d;
}

} // namespace

// ---------------------------------------------------------------- filter

bool TweenFilter::Matches(const TweenData& d) const {
    switch (kind_) {
    case Kind::IntId:
        return d.hasIntId && d.intId == intId_;
    case Kind::StringId:
        return !d.stringId.empty() && d.stringId == stringId_;
    case Kind::Target: {
        // Without this a null target would match tweens whose own target has been destroyed, since
        // those read as null too.
        if (!target_) return false;
        // A transform shortcut targets its transform unless told otherwise.
        if (d.hasTarget) return d.target.get() == target_;
        // Relies on the order of TweenChannel: None and Custom come before Position, and the
        // channels from there on write a transform.
        return d.channel >= TweenChannel::Position && d.transform.get() == target_;
    }
    }
    return false;
}

// ---------------------------------------------------------------- lifetime

TweenManager::TweenManager(World& world) : world_(world) {
    // The hook captures this, which is why the destructor has to remove it.
    hookId_ = world_.AddHook(FramePhase::Tweens, 0, [this] { Update(); });
}

TweenManager::~TweenManager() {
    world_.RemoveHook(hookId_);
}

TweenManager* TweenManager::Current() {
    World* w = World::TryCurrent();
    return w ? &w->Get<TweenManager>() : nullptr;
}

// Returns null for an empty id, with no current World, or when the tween is no longer alive.
// Callers must not hold on to the pointer, because the slot is recycled after a kill.
TweenData* TweenManager::Lookup(TweenId id) {
    if (id.generation == 0) return nullptr;
    World* w = World::TryCurrent();
    TweenManager* m = w ? w->Find<TweenManager>() : nullptr;
    return m ? m->Resolve(id) : nullptr;
}

TweenData* TweenManager::Resolve(TweenId id) {
    // An id from another World may name a slot this manager does not have.
    if (id.generation == 0 || id.slot >= slots_.size()) return nullptr;
    TweenData& d = slots_[id.slot];
    return Alive(d, id.generation) ? &d : nullptr;
}

TweenId TweenManager::IdOf(const TweenData& d) const {
    return {d.slot, d.generation};
}

// A reused slot was reset by Reclaim, so only fields that differ from the defaults are set here.
// playing defaults to true, so the tween runs from the next Update without a call to Play.
TweenId TweenManager::Create(bool sequence) {
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = slots_.Grow();
    }
    TweenData& d = slots_[slot];
    d.slot = slot;
    d.generation = NextGeneration();
    d.alive = true;
    d.isSequence = sequence;
    // A sequence's ease bends its whole timeline, so it starts as Linear and ignores the default
    // meant for single tweens.
    d.ease = sequence ? Ease::Linear : defaultEaseType;
    d.autoKill = defaultAutoKill;
    d.loopType = defaultLoopType;
    if (sequence) d.shape = TweenShape::Interval;
    const TweenId id{slot, d.generation};
    active_.push_back(id);
    return id;
}

// Resetting a slot destroys its callbacks, setter and curve, so none of them may be running at
// this point. It also clears the generation, which makes old ids fail to resolve.
void TweenManager::Reclaim() {
    for (std::uint32_t slot : reclaim_) {
        slots_[slot] = TweenData{};
        slots_[slot].slot = slot;
        free_.push_back(slot);
    }
    reclaim_.clear();
}

// ---------------------------------------------------------------- frame

void TweenManager::Update() {
    // The manager's own timeScale applies to both clocks, so it also slows tweens that ignore the
    // game's time scale.
    const double dt = static_cast<double>(Time::deltaTime()) * timeScale;
    const double udt = static_cast<double>(Time::unscaledDeltaTime()) * timeScale;
    ++depth_;
    // Tweens created during this loop are appended and first advance next frame.
    const std::size_t n = active_.size();
    // Walks by index because a callback can create a tween, and growing active_ would invalidate
    // iterators.
    for (std::size_t i = 0; i < n; ++i) {
        const TweenId id = active_[i];
        TweenData& d = slots_[id.slot];
        if (!Alive(d, id.generation) || d.nested) {
            // Only noted here; removing the entry now would shift those still to be visited.
            dirty_ = true;
            continue;
        }
        if (d.playing) Step(d, d.unscaled ? udt : dt);
    }
    --depth_;
    // Forgets the last target check, so that it cannot vouch for a tween in a later frame.
    verified_ = nullptr;
    // An outer walk or callback still relies on the list and slots, so the cleanup is left to a
    // later Update.
    if (depth_ > 0) return;
    if (dirty_) {
        // Keeps the remaining order, so tweens go on updating in the order they were created.
        std::erase_if(active_, [this](const TweenId& id) {
            const TweenData& d = slots_[id.slot];
            return !Alive(d, id.generation) || d.nested;
        });
        dirty_ = false;
    }
    // Callback changes still waiting (made from a setter, or on a tween that died meanwhile).
    for (DeferredCallback& c : deferred_)
        if (TweenData* d = Resolve(c.id)) d->cb().*c.which = std::move(c.fn);
    deferred_.clear();
    // Comes after the compaction, when active_ no longer names the slots being reset.
    Reclaim();
}

// The flags tell a destroyed object from one that was never set. A transform channel needs its
// transform even without an explicit target, since Read and Write dereference it.
bool TweenManager::TargetsAlive(const TweenData& d) const {
    if (d.hasTarget && !d.target.get()) return false;
    if (d.hasLink && !d.link.get()) return false;
    if (d.channel >= TweenChannel::Position && !d.transform.get()) return false;
    return true;
}

// A nested tween is only marked, so its sequence keeps its timing and skips it; the slot is given
// up when the sequence is killed.
void TweenManager::Dead(TweenData& d) {
    if (d.nested)
        d.inert = true;
    else
        KillNow(d, false);
}

// Wraps calls into user code. firing makes SetCallback postpone changes, depth_ holds back
// compaction and slot reuse, and the new epoch_ voids the remembered target check, since the call
// may have destroyed anything.
template <class Fn> void TweenManager::Invoke(TweenData& d, Fn&& fn) {
    ++d.firing;
    ++depth_;
    ++epoch_;
    fn();
    --depth_;
    --d.firing;
}

// Returns whether the caller may go on with this tween. With no callback set it skips the target
// check, which makes the common case cheap.
bool TweenManager::Fire(TweenData& d, CallbackSlot which) {
    if (!d.callbacks || !((*d.callbacks).*which)) [[likely]]
        return d.alive && !d.inert;
    return FireNow(d, which);
}

bool TweenManager::FireNow(TweenData& d, CallbackSlot which) {
    const std::uint32_t gen = d.generation;
    if (!Alive(d, gen) || d.inert) return false;
    // A callback may have captured the dead object, so the tween ends without calling it.
    if (!TargetsAlive(d)) {
        Dead(d);
        return false;
    }
    Invoke(d, (*d.callbacks).*which);
    // Waits for the outermost callback to return, because replacing one that is still running
    // would destroy it mid-call.
    if (d.firing == 0 && !deferred_.empty()) {
        // Apply callback changes made from inside this tween's own callbacks.
        for (std::size_t i = 0; i < deferred_.size();) {
            if (deferred_[i].id.slot == d.slot && deferred_[i].id.generation == gen) {
                // Changes to a tween that died during its own callback are dropped.
                if (Alive(d, gen)) d.cb().*deferred_[i].which = std::move(deferred_[i].fn);
                // Taking them in order lets the last of several changes to one callback win.
                deferred_.erase(deferred_.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }
    return Alive(d, gen) && !d.inert;
}

void TweenManager::SetCallback(TweenData& d, CallbackSlot which, TweenCallback fn) {
    // Also true while the setter runs. FireNow applies the change once this tween's callbacks have
    // returned, and Update picks up what is left at the end of the frame.
    if (d.firing > 0) {
        deferred_.push_back({IdOf(d), which, std::move(fn)});
        return;
    }
    d.cb().*which = std::move(fn);
}

// The common frame of a running value tween: inside a loop, no callbacks, no loop end to cross. Everything
// else goes through the general path below.
bool TweenManager::FastStep(TweenData& d, double dt) {
    // The exits that return false come before any field is written, because Step then performs the
    // same step again from the beginning.
    if (!d.startFired || d.isSequence || d.complete || d.callbacks || d.shape != TweenShape::Lerp ||
        d.duration <= 0.f || d.snapping || d.axisMask != 0 || d.valueType == TweenValueType::Int)
        return false;
    if (d.hasTarget && !d.target.get()) return false;
    if (d.hasLink && !d.link.get()) return false;
    const double dur = d.duration;
    const double to = d.position + dt * d.timeScale;
    const double loopStart = d.completedLoops * dur;
    // Reaching the loop end exactly also counts as crossing it, and GotoForward handles that.
    if (to >= loopStart + dur) return false;
    float t = static_cast<float>((to - loopStart) / dur);
    // Odd loops run backwards: with a duration of 2, time 2.5 is a quarter into loop 1 and gives t
    // = 0.75.
    if (d.loopType == LoopType::Yoyo && (d.completedLoops & 1)) t = 1.f - t;
    const float e = d.curve ? Eased(d, t) : EvaluateEase(d.ease, t, d.easeOvershoot, d.easePeriod);
    // Each finished loop adds a whole change: in loop 2 at e = 0.5 the value is start + change *
    // 2.5.
    const float incr = d.loopType == LoopType::Incremental ? static_cast<float>(d.completedLoops) : 0.f;
    const Vector4 v = d.start + d.change * (e + incr);
    switch (d.channel) {
    case TweenChannel::Position:
    case TweenChannel::LocalPosition:
    case TweenChannel::LocalScale: {
        Transform* tr = d.transform.get();
        // Step finds the dead transform as well and kills the tween.
        if (!tr) return false;
        d.position = to;
        if (d.channel == TweenChannel::LocalPosition)
            tr->SetLocalPosition(Vector3(v));
        else if (d.channel == TweenChannel::LocalScale)
            tr->SetLocalScale(Vector3(v));
        else
            tr->SetPosition(Vector3(v));
        return true;
    }
    case TweenChannel::None:
    case TweenChannel::Custom:
        // Stored before the setter runs, so the setter reads the new elapsed time and a jump it
        // makes is not overwritten afterwards.
        d.position = to;
        if (d.setter) Invoke(d, [&] { d.setter(v); });
        return true;
    default:
        return false;
    }
}

void TweenManager::Step(TweenData& d, double dt) {
    if (FastStep(d, dt)) return;
    const std::uint32_t gen = d.generation;
    if (!TargetsAlive(d)) {
        KillNow(d, false);
        return;
    }
    // Remembers that the targets were alive at this epoch, so Write can skip a second check if no
    // user code has run in between.
    verified_ = &d;
    verifiedEpoch_ = epoch_;
    dt *= d.timeScale;
    if (!d.delayComplete) {
        // dt has been scaled already, so the delay also follows the tween's own time scale.
        d.elapsedDelay += static_cast<float>(dt);
        if (d.elapsedDelay < d.delay) return;
        // Time beyond the delay goes into the motion: with a delay of 0.5, going from 0.4 to 0.6
        // moves the tween by 0.1. Otherwise each delayed tween would lag by part of a frame.
        dt = static_cast<double>(d.elapsedDelay - d.delay);
        d.elapsedDelay = d.delay;
        d.delayComplete = true;
    }
    if (!Startup(d)) return;
    if (!d.startFired) {
        // Set before the callbacks, so a pause from inside onStart does not make it fire again on
        // resuming.
        d.startFired = true;
        if (!Fire(d, &TweenCallbacks::onStart) || !Fire(d, &TweenCallbacks::onPlay)) return;
        if (!d.playing) return;
    }
    if (!Alive(d, gen)) return;
    GotoForward(d, d.position + dt, false);
}

// ---------------------------------------------------------------- startup and values

bool TweenManager::Startup(TweenData& d) {
    if (d.startupDone) return true;
    // Set before any value is read, so a getter that reaches back into this tween cannot start it
    // twice. Since this runs after the delay, the start value is the one found then and not the
    // one at creation.
    d.startupDone = true;
    if (d.isSequence || d.shape == TweenShape::Interval) return true;
    if (!TargetsAlive(d)) {
        Dead(d);
        return false;
    }
    const bool hasGetter = d.channel != TweenChannel::None;
    if (d.fromPending) {
        d.fromPending = false;
        const Vector4 cur = hasGetter ? Read(d) : d.start;
        // The current value becomes the destination: at 10 with a relative from value of 3, the
        // tween runs from 13 to 10.
        d.end = cur;
        d.start = d.fromRelative ? cur + d.fromValue : d.fromValue;
        ComputeChange(d);
        return true;
    }
    if (hasGetter) {
        // AxisAdd keeps the rotation apart from the angles it adds, so start is not needed for it.
        if (d.shape == TweenShape::AxisAdd)
            d.startRotation = ToQuat(Read(d));
        else
            d.start = Read(d);
    }
    // Turns an offset into an absolute end, by composing rotations for Slerp and by adding for the
    // others. AxisAdd, Punch and Shake already hold amounts, not destinations.
    if (d.relative) {
        if (d.shape == TweenShape::Slerp)
            d.end = FromQuat(ToQuat(d.start) * ToQuat(d.end));
        else if (d.shape == TweenShape::Lerp || d.shape == TweenShape::Jump)
            d.end = d.start + d.end;
    }
    ComputeChange(d);
    if (d.speedBased) {
        float distance;
        if (d.shape == TweenShape::Slerp) {
            distance = Angle(ToQuat(d.start), ToQuat(d.end));
        } else {
            Vector4 c = d.change;
            // Axes the tween does not write must not lengthen the distance.
            if (d.axisMask != 0)
                for (int i = 0; i < 4; ++i)
                    if (!(d.axisMask & (1 << i))) c[i] = 0.f;
            distance = glm::length(c);
        }
        // Until here duration held units per second: 10 units at speed 5 take 2 seconds. A speed
        // of 0 gives duration 0, which lands on the end at once.
        d.duration = d.duration > 0.f ? distance / d.duration : 0.f;
        d.speedBased = false;
    }
    return true;
}

void TweenManager::ComputeChange(TweenData& d) {
    switch (d.shape) {
    case TweenShape::Lerp:
    case TweenShape::Jump:
        d.change = d.end - d.start;
        // Fast turns take the shorter way: from 350 to 10 the difference of -340 becomes 20. A
        // relative turn is left alone, so an offset of 720 still makes two full turns.
        if (IsRotationEuler(d.channel) && !d.relative) {
            if (d.rotateMode == RotateMode::Fast)
                for (int i = 0; i < 3; ++i)
                    d.change[i] = WrapDelta(d.change[i]);
        }
        break;
    case TweenShape::AxisAdd:
        // end holds the angles to add, not a rotation to reach.
        d.change = d.end;
        break;
    case TweenShape::Punch:
    case TweenShape::Shake:
        // end holds the strength per axis, which Evaluate scales around the start.
        d.change = d.end;
        break;
    default:
        break;
    }
}

// Makes the tween run towards the value it has now. A null from uses the tween's own end value as
// the starting point.
void TweenManager::ApplyFrom(TweenData& d, const Vector4* from, bool relative, bool setImmediately) {
    if (d.isSequence || d.shape == TweenShape::Interval || d.startFired) {
        Debug::LogWarning("Tween.From: only a tweener that has not started can play from a value");
        return;
    }
    // Leaves the current value untouched until Startup, which then does the swap.
    if (from && !setImmediately) {
        d.fromPending = true;
        d.fromRelative = relative;
        d.fromValue = *from;
        return;
    }
    if (!TargetsAlive(d)) {
        KillNow(d, false);
        return;
    }
    const bool hasGetter = d.channel != TweenChannel::None;
    const Vector4 cur = hasGetter ? Read(d) : d.start;
    Vector4 start;
    // With the value at 5 and an end of 20, the tween runs from 20 to 5, or from 25 to 5 when
    // relative.
    if (from)
        start = relative ? cur + *from : *from;
    else
        start = relative ? cur + d.end : d.end;
    d.start = start;
    d.end = cur;
    d.relative = false;
    // Startup must not run after this: it would read the start value just written and overwrite
    // the swapped range.
    d.startupDone = true;
    ComputeChange(d);
    // Written at once, so the object does not sit at its old place during the delay.
    Write(d, d.start);
}

// A curve is stretched over the whole loop: with its last key at time 2, t = 0.5 samples it at 1.
// Ease::Unset is looked up on each call, so such tweens follow a changed default.
float TweenManager::Eased(const TweenData& d, float t) const {
    if (d.curve) {
        const float len = d.curve->keys().back().time;
        return d.curve->Evaluate(t * len);
    }
    return EvaluateEase(d.ease == Ease::Unset ? defaultEaseType : d.ease, t, d.easeOvershoot, d.easePeriod);
}

// e is eased progress and may leave 0 to 1 for eases that overshoot. The whole value is worked out
// from start each time, so errors do not add up over frames.
Vector4 TweenManager::Evaluate(TweenData& d, float e, int loop) const {
    const float incr = d.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.f;
    switch (d.shape) {
    case TweenShape::Lerp:
        return d.start + d.change * (e + incr);
    case TweenShape::Slerp:
        return FromQuat(Slerp(ToQuat(d.start), ToQuat(d.end), e));
    case TweenShape::AxisAdd: {
        const Quaternion add = Euler(Vector3(d.change) * (e + incr));
        // Multiplying on the left turns about the world axes, on the right about the object's own.
        return FromQuat(d.rotateMode == RotateMode::WorldAxisAdd ? add * d.startRotation
                                                                 : d.startRotation * add);
    }
    case TweenShape::Jump: {
        Vector4 v = d.start + d.change * (e + incr);
        const float hops = std::max(1.f, d.params.y);
        // Each hop is a parabola that peaks at params.x: with 2 hops, e = 0.25 gives f = 0.5 and 4
        // * 0.5 * 0.5 = 1. Outside this range the value stays on the straight line.
        if (e > 0.f && e < 1.f) {
            const float k = e * hops;
            const float f = k - std::floor(k);
            v.y += d.params.x * 4.f * f * (1.f - f);
        }
        return v;
    }
    case TweenShape::Punch: {
        const int halfCycles = Segments(d.params.x, d.duration);
        return d.start + d.change * PunchFactor(e, halfCycles, d.params.y);
    }
    case TweenShape::Shake:
        return d.start + Vector4(ShakeOffset(d, e), 0.f);
    case TweenShape::Interval:
        break;
    }
    return d.start;
}

// The callers check TargetsAlive first, because the transform channels dereference tr without a
// test of their own.
Vector4 TweenManager::Read(TweenData& d) {
    Transform* tr = d.transform.get();
    switch (d.channel) {
    case TweenChannel::None:
        return d.start;
    case TweenChannel::Custom:
        if (!d.getter) return d.start;
        // The getter is user code and may destroy objects, so the next Write has to check the
        // targets again.
        ++epoch_;
        return d.getter();
    case TweenChannel::Position:
        return Vector4(tr->position(), 0.f);
    case TweenChannel::LocalPosition:
        return Vector4(tr->localPosition(), 0.f);
    case TweenChannel::LocalScale:
        return Vector4(tr->localScale(), 0.f);
    case TweenChannel::RotationEuler:
        return Vector4(tr->eulerAngles(), 0.f);
    case TweenChannel::LocalRotationEuler:
        return Vector4(tr->localEulerAngles(), 0.f);
    case TweenChannel::RotationQuat:
        return FromQuat(tr->rotation());
    case TweenChannel::LocalRotationQuat:
        return FromQuat(tr->localRotation());
    }
    return d.start;
}

void TweenManager::Write(TweenData& d, Vector4 v) {
    // Skips the check only for the tween that Step has just verified, and only if no callback,
    // getter or setter has run since.
    if ((&d != verified_ || epoch_ != verifiedEpoch_) && !TargetsAlive(d)) {
        Dead(d);
        return;
    }
    if (d.snapping) v = glm::round(v);
    if (d.valueType == TweenValueType::Int) v.x = std::nearbyint(v.x); // half to even
    // Axes outside the mask get their present value back, so other code can move them meanwhile.
    // Doing this after the rounding keeps them from being snapped.
    if (d.axisMask != 0) {
        const Vector4 cur = Read(d);
        for (int i = 0; i < 4; ++i)
            if (!(d.axisMask & (1 << i))) v[i] = cur[i];
    }
    Transform* tr = d.transform.get();
    switch (d.channel) {
    case TweenChannel::None:
    case TweenChannel::Custom:
        if (d.setter) Invoke(d, [&] { d.setter(v); });
        break;
    case TweenChannel::Position:
        tr->SetPosition(Vector3(v));
        break;
    case TweenChannel::LocalPosition:
        tr->SetLocalPosition(Vector3(v));
        break;
    case TweenChannel::LocalScale:
        tr->SetLocalScale(Vector3(v));
        break;
    case TweenChannel::RotationEuler:
        tr->SetRotation(Euler(Vector3(v)));
        break;
    case TweenChannel::LocalRotationEuler:
        tr->SetLocalRotation(Euler(Vector3(v)));
        break;
    case TweenChannel::RotationQuat:
        // Interpolation and rounding can leave the quaternion slightly off unit length.
        tr->SetRotation(glm::normalize(ToQuat(v)));
        break;
    case TweenChannel::LocalRotationQuat:
        tr->SetLocalRotation(glm::normalize(ToQuat(v)));
        break;
    }
    // Lets GotoNested tell a nested tween resting at 0 that has written its start value from one
    // that has not.
    d.applied = true;
}

// ---------------------------------------------------------------- moving through time

void TweenManager::ApplyAt(TweenData& d, int loop, double pos, bool silent) {
    // pos is the time within the given loop, from 0 to the loop's duration.
    if (d.isSequence) {
        ApplySequence(d, loop, pos, silent);
        return;
    }
    if (d.shape == TweenShape::Interval) return;
    // Without a duration the tween counts as finished, which also avoids dividing by zero.
    float t = d.duration > 0.f ? static_cast<float>(pos / d.duration) : 1.f;
    t = Mathf::Clamp01(t);
    // A yoyo with two loops ends in loop 1 at full time, so t becomes 0 and it finishes at its
    // start value.
    if (d.loopType == LoopType::Yoyo && (loop % 2) == 1) t = 1.f - t;
    // Punches and shakes carry their own wave shape over plain time.
    const bool wave = d.shape == TweenShape::Punch || d.shape == TweenShape::Shake;
    Write(d, Evaluate(d, wave ? t : Eased(d, t), loop));
}

void TweenManager::FinishLoops(TweenData& d, bool silent) {
    const std::uint32_t gen = d.generation;
    // Set before the callbacks run, so one that restarts the tween clears it again and the check
    // at the end leaves the tween alive.
    d.complete = true;
    if (!silent) {
        if (!Fire(d, &TweenCallbacks::onUpdate)) return;
        if (!Fire(d, &TweenCallbacks::onStepComplete)) return;
        if (!Fire(d, &TweenCallbacks::onComplete)) return;
    }
    // Nested tweens are kept because their sequence may rewind and play them again.
    if (Alive(d, gen) && d.complete && d.autoKill && !d.nested) KillNow(d, true);
}

void TweenManager::GotoForward(TweenData& d, double to, bool silent) {
    const std::uint32_t gen = d.generation;
    const std::uint32_t version = d.version;
    if (d.complete) return;
    // For infinite tweens -1 never equals completedLoops, so the loop below does not finish them.
    const int lastLoop = d.infinite() ? -1 : d.loops - 1;
    if (d.duration <= 0.f) {
        // Nothing to interpolate: land on the end at once.
        d.completedLoops = d.infinite() ? 0 : d.loops;
        d.position = 0;
        ApplyAt(d, std::max(0, lastLoop), 0.0, silent);
        if (!Alive(d, gen) || d.inert || d.infinite()) return;
        FinishLoops(d, silent);
        return;
    }
    const double dur = d.duration;
    if (!d.infinite()) to = std::min(to, d.fullDuration());
    // Pathologically many loops in one step: skip the middle ones without callbacks.
    const double crossed = to / dur - d.completedLoops;
    if (crossed > 64.0) {
        // With 100 loops to cross it resumes at loop 99, so the final loop end still goes through
        // the normal path with its callbacks.
        int skipTo = static_cast<int>(std::floor(to / dur)) - 1;
        if (!d.infinite()) skipTo = std::min(skipTo, lastLoop);
        // The skipped loops leave the nested tweens partway, and the loop to resume expects them
        // at their start.
        if (d.isSequence && d.loopType != LoopType::Yoyo) RewindSequence(d);
        d.completedLoops = std::max(d.completedLoops, skipTo);
    }
    // One step may cross several loop ends: with a duration of 1, going from 0.9 to 1.2 applies
    // the end at 1, fires onStepComplete and then applies 0.2 of the next loop.
    for (;;) {
        const double loopStart = d.completedLoops * dur;
        const double loopEnd = loopStart + dur;
        if (to < loopEnd) {
            d.position = to;
            ApplyAt(d, d.completedLoops, to - loopStart, silent);
            if (!Alive(d, gen) || d.inert || silent) return;
            Fire(d, &TweenCallbacks::onUpdate);
            return;
        }
        d.position = loopEnd;
        ApplyAt(d, d.completedLoops, dur, silent);
        // A changed version means that user code has jumped, restarted or completed the tween, and
        // going on would overwrite its new position.
        if (!Alive(d, gen) || d.inert || d.version != version) return;
        if (d.completedLoops == lastLoop) {
            d.completedLoops = d.loops;
            FinishLoops(d, silent);
            return;
        }
        // Counted before onStepComplete, so the callback sees the loop just finished.
        ++d.completedLoops;
        if (!silent && (!Fire(d, &TweenCallbacks::onStepComplete) || d.version != version)) return;
        // A yoyo sequence plays back from where it stands; other loop types have to return to time
        // 0 first.
        if (d.isSequence && d.loopType != LoopType::Yoyo) RewindSequence(d);
        if (!Alive(d, gen) || d.inert) return;
    }
}

// Nested tweens move both ways: a yoyo or restarting sequence takes them back.
void TweenManager::GotoNested(TweenData& d, double to, bool silent) {
    // The second case covers a nested tween reached exactly at its beginning: the position does
    // not change, but its start value still has to be written.
    if (to > d.position || (to == d.position && !d.applied)) {
        GotoForward(d, to, silent);
        return;
    }
    if (to == d.position) return;
    // Moving back reopens a finished tween, so that it can run forward again.
    d.complete = false;
    const double dur = d.duration;
    // With three loops of 1 second, time 1.5 lands in loop 1 at 0.5. Loop ends passed on the way
    // back fire no onStepComplete.
    int loop = dur > 0 ? static_cast<int>(std::floor(to / dur)) : 0;
    if (!d.infinite()) loop = std::min(loop, d.loops - 1);
    loop = std::max(loop, 0);
    d.completedLoops = loop;
    d.position = to;
    ApplyAt(d, loop, to - loop * dur, silent);
    if (!silent) Fire(d, &TweenCallbacks::onUpdate);
}

// Converts time within a loop into time on the timeline: for a yoyo of length 4, time 1 in loop 1
// becomes 3. An ease then bends the result, and the clamp keeps an overshooting one inside the
// timeline.
void TweenManager::ApplySequence(TweenData& s, int loop, double pos, bool silent) {
    const double dur = s.duration;
    double tl = pos;
    if (s.loopType == LoopType::Yoyo && (loop % 2) == 1) tl = dur - pos;
    if (dur > 0 && (s.curve || s.ease != Ease::Linear))
        tl = std::clamp(static_cast<double>(Eased(s, static_cast<float>(tl / dur))) * dur, 0.0, dur);
    const double from = s.sequencePosition;
    const bool includeStart = s.sequenceFresh;
    // Stored before the timeline runs, because a callback on it may rewind the sequence, and those
    // new values must survive.
    s.sequenceFresh = false;
    s.sequencePosition = tl;
    RunTimeline(s, from, tl, includeStart, silent);
}

void TweenManager::VisitChild(const SequenceItem& item, double local, bool silent) {
    if (item.child.slot >= slots_.size()) return;
    TweenData& c = slots_[item.child.slot];
    if (!Alive(c, item.child.generation) || c.inert) return;
    if (!c.startupDone && silent) return; // never reached: nothing to rewind
    if (!Startup(c)) return;
    if (!c.startFired && !silent) {
        c.startFired = true;
        if (!Fire(c, &TweenCallbacks::onStart)) return;
    }
    // A step past the end lands exactly on it: for an item from 1 to 2, timeline time 5 gives
    // local time 4, clamped to 1, so the nested tween still finishes.
    GotoNested(c, std::clamp(local, 0.0, item.end - item.start), silent);
}

// Applies what lies between two times, in timeline order forwards and in reverse order backwards.
// Silent runs move nested tweens but call nothing.
void TweenManager::RunTimeline(TweenData& s, double from, double to, bool includeStart, bool silent) {
    const std::uint32_t gen = s.generation;
    auto fireItem = [&](SequenceItem& it) {
        if (silent || !it.callback) return true;
        if (!TargetsAlive(s)) {
            Dead(s);
            return false;
        }
        Invoke(s, it.callback);
        return Alive(s, gen) && !s.inert;
    };
    // Items never change once a sequence has started, so indexes stay valid through callbacks.
    const std::size_t n = s.items.size();
    if (to >= from) {
        for (std::size_t i = 0; i < n; ++i) {
            SequenceItem& it = s.items[i];
            if (it.child.generation == 0) {
                // The interval excludes from and includes to, so a callback at 1 fires in the step
                // from 0 to 1 and not again from 1 to 2. A fresh pass includes its start, or
                // callbacks at time 0 would never fire.
                const bool hit =
                    includeStart ? (from <= it.start && it.start <= to) : (from < it.start && it.start <= to);
                if (hit && !fireItem(it)) return;
            } else {
                // Both ends count here, unlike for callbacks; visiting a nested tween that already
                // rests on its end changes nothing.
                if (to < it.start || from > it.end) continue;
                VisitChild(it, to - it.start, silent);
            }
            if (!Alive(s, gen) || s.inert) return;
        }
    } else {
        for (std::size_t i = n; i-- > 0;) {
            SequenceItem& it = s.items[i];
            if (it.child.generation == 0) {
                // Mirrors the forward rule, so a callback at the turning point of a yoyo fires
                // once and not on the way back as well.
                if (to <= it.start && it.start < from && !fireItem(it)) return;
            } else {
                if (to > it.end || from < it.start) continue;
                VisitChild(it, to - it.start, silent);
            }
            if (!Alive(s, gen) || s.inert) return;
        }
    }
}

void TweenManager::RewindSequence(TweenData& s) {
    // Runs backwards, so when nested tweens share a value, the earliest is written last and its
    // start value remains.
    RunTimeline(s, s.sequencePosition, 0.0, false, true);
    s.sequencePosition = 0.0;
    s.sequenceFresh = true;
}

// ---------------------------------------------------------------- control

void TweenManager::Play(TweenData& d) {
    if (d.nested || d.playing) return;
    d.playing = true;
    // Before the first start Step fires onPlay itself, so a call here would make it fire twice.
    if (d.startFired && !d.complete) Fire(d, &TweenCallbacks::onPlay);
}

void TweenManager::Pause(TweenData& d) {
    if (d.nested || !d.playing) return;
    d.playing = false;
    Fire(d, &TweenCallbacks::onPause);
}

void TweenManager::Rewind(TweenData& d) {
    if (d.nested) return;
    // Stops a GotoForward of this tween that may still be running further up the stack.
    ++d.version;
    // Before Startup no value has been read or written, so there is nothing to restore.
    if (d.startupDone) {
        if (d.isSequence)
            RewindSequence(d);
        else if (d.shape != TweenShape::Interval)
            Write(d, Evaluate(d, Eased(d, 0.f), 0));
        // The write may have run a setter that killed the tween, or found its target gone.
        if (!d.alive) return;
    }
    // startFired is left set, so onStart does not fire again after a rewind or restart.
    d.position = 0;
    d.completedLoops = 0;
    d.complete = false;
    d.elapsedDelay = 0;
    d.delayComplete = false;
    d.playing = false;
}

void TweenManager::Restart(TweenData& d, bool includeDelay) {
    if (d.nested) return;
    // Rewind clears the delay, so its state is saved here. Without includeDelay, a tween restarted
    // halfway through its delay waits out only the rest.
    const float elapsedDelay = d.elapsedDelay;
    const bool delayComplete = d.delayComplete;
    Rewind(d);
    if (!d.alive) return;
    if (!includeDelay) {
        d.elapsedDelay = elapsedDelay;
        d.delayComplete = delayComplete;
    }
    d.playing = true;
    if (d.startFired) Fire(d, &TweenCallbacks::onPlay);
}

void TweenManager::Complete(TweenData& d) {
    if (d.nested || d.infinite() || d.complete) return;
    const std::uint32_t gen = d.generation;
    ++d.version;
    // Skips the delay. Startup still has to run, since a relative end value depends on the start.
    d.delayComplete = true;
    d.elapsedDelay = d.delay;
    if (!Startup(d)) return;
    if (!d.startFired) {
        d.startFired = true;
        if (!Fire(d, &TweenCallbacks::onStart)) return;
    }
    if (Alive(d, gen)) GotoForward(d, d.fullDuration(), false);
}

void TweenManager::Goto(TweenData& d, float to, bool andPlay) {
    if (d.nested) return;
    const std::uint32_t gen = d.generation;
    ++d.version;
    d.delayComplete = true;
    d.elapsedDelay = d.delay;
    if (!Startup(d)) return;
    // Goto does not fire onStart, and setting the flag means that later steps will not either.
    d.startFired = true;
    const double target = std::max(0.0, static_cast<double>(to));
    // GotoForward cannot move back, so an earlier target is reached by starting over: from 3 to 1,
    // the tween resets to 0 and plays forward to 1.
    if (target < d.position) {
        if (d.isSequence && d.loopType != LoopType::Yoyo) RewindSequence(d);
        d.position = 0;
        d.completedLoops = 0;
        d.complete = false;
    }
    if (Alive(d, gen)) GotoForward(d, target, false);
    // Sets the flag directly, so onPlay and onPause do not fire for this.
    if (Alive(d, gen)) d.playing = andPlay;
}

void TweenManager::Kill(TweenData& d, bool complete) {
    const std::uint32_t gen = d.generation;
    if (d.nested) {
        d.inert = true; // its sequence keeps running without it
        return;
    }
    if (complete) Complete(d);
    // Completing with autoKill on has already killed the tween, and its slot must not be queued
    // twice.
    if (Alive(d, gen)) KillNow(d, true);
}

void TweenManager::KillNow(TweenData& d, bool fireOnKill) {
    if (!d.alive) return;
    // Cleared first, so an onKill that kills the same tween again returns at once. The slot itself
    // stays intact until Reclaim.
    d.alive = false;
    dirty_ = true;
    reclaim_.push_back(d.slot);
    // A sequence owns its nested tweens, so they go with it, without calling their onKill.
    for (SequenceItem& it : d.items) {
        if (it.child.generation == 0 || it.child.slot >= slots_.size()) continue;
        TweenData& c = slots_[it.child.slot];
        if (Alive(c, it.child.generation)) KillNow(c, false);
    }
    if (fireOnKill && d.callbacks && d.callbacks->onKill && TargetsAlive(d)) {
        Invoke(d, d.callbacks->onKill);
    }
}

// ---------------------------------------------------------------- sequences

void TweenManager::Insert(TweenData& s, TweenId childId, InsertMode mode, float at) {
    TweenData* c = Resolve(childId);
    if (!s.isSequence) return;
    if (s.startupDone) {
        Debug::LogWarning("Sequence: tweens cannot be added to a sequence that has started");
        return;
    }
    // An item has to begin at zero and belong to a single timeline; the test against &s keeps a
    // sequence from containing itself.
    if (!c || c == &s || c->nested || c->startFired || c->position > 0) {
        Debug::LogWarning(
            "Sequence: only a new, unstarted tween that is not in another sequence can be added");
        return;
    }
    c->nested = true;
    // A tween killed on completion could not be replayed when the sequence loops or rewinds.
    c->autoKill = false;
    c->playing = true;
    if (c->infinite()) {
        Debug::LogWarning("Sequence: a nested tween cannot loop forever; it plays once");
        // An endless item would have no end time to place on the timeline.
        c->loops = 1;
    }
    if (c->speedBased) {
        Debug::LogWarning(
            "Sequence: a speed-based tween cannot be nested; its speed is used as its duration");
        c->speedBased = false;
    }
    const double full = static_cast<double>(c->duration) * c->loops;
    const double delay = c->delay;
    // The delay now lives in the item's start time, so leaving it here would count it twice.
    c->delay = 0;
    c->elapsedDelay = 0;
    c->delayComplete = true;
    double start = 0;
    switch (mode) {
    case InsertMode::Append:
        // With a length of 2 so far, a delay of 0.5 and two loops of 1 second, the item spans 2.5
        // to 4.5 and the sequence grows to 4.5.
        start = s.duration + delay;
        break;
    case InsertMode::Join:
        // Starts together with the tween inserted last, not at the current end.
        start = s.lastInsertTime + delay;
        break;
    case InsertMode::At:
        start = std::max(0.f, at) + delay;
        break;
    case InsertMode::Prepend: {
        // Makes room by moving the existing items back by delay plus length: 0.5 + 1 shifts them
        // by 1.5.
        const double shift = delay + full;
        for (SequenceItem& it : s.items) {
            it.start += shift;
            it.end += shift;
        }
        s.duration += static_cast<float>(shift);
        start = delay;
        break;
    }
    }
    s.lastInsertTime = start;
    SequenceItem item;
    item.start = start;
    item.end = start + full;
    item.child = childId;
    // RunTimeline needs items sorted by start. upper_bound places equal starts after the existing
    // ones, so they run in the order they were added.
    auto pos = std::upper_bound(s.items.begin(), s.items.end(), start,
                                [](double t, const SequenceItem& i) { return t < i.start; });
    if (mode == InsertMode::Prepend) pos = s.items.begin();
    s.items.insert(pos, std::move(item));
    s.duration = std::max(s.duration, static_cast<float>(start + full));
}

// A callback is an item of zero length. It leaves lastInsertTime alone, so a Join after it still
// lines up with the last tween.
void TweenManager::InsertCallback(TweenData& s, InsertMode mode, float at, TweenCallback fn) {
    if (!s.isSequence) return;
    if (s.startupDone) {
        Debug::LogWarning("Sequence: callbacks cannot be added to a sequence that has started");
        return;
    }
    double start = 0;
    if (mode == InsertMode::Append) start = s.duration;
    if (mode == InsertMode::At) start = std::max(0.f, at);
    SequenceItem item;
    item.start = item.end = start;
    item.callback = std::move(fn);
    auto pos = std::upper_bound(s.items.begin(), s.items.end(), start,
                                [](double t, const SequenceItem& i) { return t < i.start; });
    if (mode == InsertMode::Prepend) pos = s.items.begin();
    s.items.insert(pos, std::move(item));
    s.duration = std::max(s.duration, static_cast<float>(start));
}

// Adds no item, just time: a trailing interval lengthens the sequence and so postpones the end of
// its loop.
void TweenManager::AddInterval(TweenData& s, bool prepend, float seconds) {
    if (!s.isSequence || seconds <= 0.f) return;
    if (s.startupDone) {
        Debug::LogWarning("Sequence: intervals cannot be added to a sequence that has started");
        return;
    }
    if (prepend) {
        for (SequenceItem& it : s.items) {
            it.start += seconds;
            it.end += seconds;
        }
    }
    s.duration += seconds;
}

// ---------------------------------------------------------------- by id or target

template <class Fn> int TweenManager::ForEachTop(const TweenFilter* f, Fn&& fn) {
    int count = 0;
    ++depth_; // no compaction or recycling while we walk
    // Fixed before the walk, so tweens created by fn are not visited.
    const std::size_t n = active_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const TweenId id = active_[i];
        TweenData& d = slots_[id.slot];
        if (!Alive(d, id.generation) || d.nested) continue;
        if (f && !f->Matches(d)) continue;
        // Counts the tweens that matched, whether or not fn changes them; pausing one that is
        // already paused still counts.
        ++count;
        fn(d);
    }
    --depth_;
    return count;
}

// Killing only marks a tween, so the walk's positions in active_ stay valid.
int TweenManager::KillWhere(const TweenFilter& f, bool complete) {
    return ForEachTop(&f, [&](TweenData& d) { Kill(d, complete); });
}

int TweenManager::KillAll(bool complete) {
    return ForEachTop(nullptr, [&](TweenData& d) { Kill(d, complete); });
}

int TweenManager::KillAllExcept(const std::function<bool(const Object&)>& spare, bool complete) {
    // Counts for itself, because ForEachTop would include the tweens that are spared.
    int count = 0;
    ForEachTop(nullptr, [&](TweenData& d) {
        const Object* target = d.target.get();
        const Object* link = d.link.get();
        if ((target && spare(*target)) || (link && spare(*link))) return;
        Kill(d, complete);
        ++count;
    });
    return count;
}

int TweenManager::PauseWhere(const TweenFilter* f) {
    return ForEachTop(f, [&](TweenData& d) { Pause(d); });
}

int TweenManager::PlayWhere(const TweenFilter* f) {
    return ForEachTop(f, [&](TweenData& d) { Play(d); });
}

int TweenManager::RestartWhere(const TweenFilter* f, bool includeDelay) {
    return ForEachTop(f, [&](TweenData& d) { Restart(d, includeDelay); });
}

int TweenManager::CompleteWhere(const TweenFilter* f) {
    return ForEachTop(f, [&](TweenData& d) { Complete(d); });
}

int TweenManager::TogglePauseWhere(const TweenFilter* f) {
    return ForEachTop(f, [&](TweenData& d) {
        if (d.playing)
            Pause(d);
        else
            Play(d);
    });
}

// A finished tween kept alive with autoKill off does not count as tweening.
bool TweenManager::IsTweening(const TweenFilter& f, bool alsoCheckIfPlaying) const {
    for (const TweenId& id : active_) {
        const TweenData& d = slots_[id.slot];
        if (!Alive(d, id.generation) || d.nested || d.complete || !f.Matches(d)) continue;
        if (!alsoCheckIfPlaying || d.playing) return true;
    }
    return false;
}

// active_ can hold dead and nested entries until the next cleanup, so its size is not the answer.
// Finished tweens that are kept alive are included.
int TweenManager::TotalActiveTweens() const {
    int n = 0;
    for (const TweenId& id : active_) {
        const TweenData& d = slots_[id.slot];
        if (Alive(d, id.generation) && !d.nested) ++n;
    }
    return n;
}

int TweenManager::TotalPlayingTweens() const {
    int n = 0;
    for (const TweenId& id : active_) {
        const TweenData& d = slots_[id.slot];
        // Leaves out finished tweens, whose playing flag stays set.
        if (Alive(d, id.generation) && !d.nested && d.playing && !d.complete) ++n;
    }
    return n;
}

} // namespace engine
