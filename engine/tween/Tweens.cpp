/*
 * Provides the static entry points that create getter and setter tweens and control running ones
 * through the current World's TweenManager. Creation and the setters of defaults go through
 * Manager(), which logs an error when no World is running. Bulk operations and queries go through
 * OnManager(), which quietly returns a neutral value instead. Nothing is stored here: tweens and
 * settings live in the manager.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"

namespace engine {

using detail::TweenChannel;
using detail::TweenData;
using detail::TweenValueType;

namespace {

// Returns null after logging, so callers must still test the result.
TweenManager* Manager() {
    TweenManager* m = TweenManager::Current();
    if (!m) Debug::LogError("Tweens: no World is running");
    return m;
}

} // namespace

// Create(true) makes a sequence, where the tweens below pass false. Without a manager the caller
// gets a default-constructed handle. The `engine::` prefix is needed because this method's own
// name hides the type.
engine::Sequence Tweens::Sequence() {
    TweenManager* m = Manager();
    return m ? engine::Sequence(m->Create(true)) : engine::Sequence();
}

// Creates the tween and fills in its data; To() and ToAlpha() both end here. The start value is
// not set, as it has to come from the getter. Without a World it returns an empty handle.
Tweener Tweens::MakeCustom(TweenValueType type, std::function<Vector4()> getter,
                           std::function<void(const Vector4&)> setter, const Vector4& endValue,
                           float duration, std::uint8_t axisMask) {
    TweenManager* m = Manager();
    if (!m) return {};
    const TweenId id = m->Create(false);
    TweenData& d = *m->Resolve(id);
    // Must run before the getter is moved from below, since a moved-from std::function can no
    // longer be relied on to test as set.
    d.channel = getter ? TweenChannel::Custom : TweenChannel::None;
    d.valueType = type;
    // Quaternions take the spherical path; the other types are interpolated channel by channel.
    d.shape = type == TweenValueType::Quaternion ? detail::TweenShape::Slerp : detail::TweenShape::Lerp;
    d.getter = std::move(getter);
    d.setter = std::move(setter);
    d.end = endValue;
    // A negative duration becomes 0.
    d.duration = std::max(0.f, duration);
    d.axisMask = axisMask;
    return Tweener(id);
}

Tweener Tweens::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                        float duration) {
    using Traits = detail::TweenValueTraits<Color>;
    // Checked here because the lambdas below are never empty: MakeCustom() would see a valid
    // getter and setter, and the empty one inside would throw std::bad_function_call when first
    // called.
    if (!getter || !setter) {
        Debug::LogError("Tweens.ToAlpha: a getter and a setter are needed");
        return {};
    }
    // The tween carries the whole colour, but the W mask limits it to alpha, so the zeros in the
    // end value are placeholders and not a fade to black.
    return MakeCustom(
        TweenValueType::Color, [g = std::move(getter)] { return Traits::Pack(g()); },
        [s = std::move(setter)](const Vector4& v) { s(Traits::Unpack(v)); }, Vector4(0, 0, 0, endAlpha),
        duration, static_cast<std::uint8_t>(AxisConstraint::W));
}

namespace {

// Acts through the running World's manager; without one there is nothing to act on.
template <class R, class Fn> R OnManager(R none, Fn&& fn) {
    TweenManager* m = TweenManager::Current();
    return m ? fn(*m) : none;
}

} // namespace

int Tweens::Kill(const TweenFilter& f, bool complete) {
    return OnManager(0, [&](TweenManager& m) { return m.KillWhere(f, complete); });
}
int Tweens::KillAll(bool complete) {
    return OnManager(0, [&](TweenManager& m) { return m.KillAll(complete); });
}
int Tweens::KillAllExcept(const std::function<bool(const Object&)>& spare, bool complete) {
    return OnManager(0, [&](TweenManager& m) { return m.KillAllExcept(spare, complete); });
}
// The manager takes the filter by pointer, and PauseAll() passes null to mean no filter. Play and
// Complete follow the same pattern.
int Tweens::Pause(const TweenFilter& f) {
    return OnManager(0, [&](TweenManager& m) { return m.PauseWhere(&f); });
}
int Tweens::PauseAll() {
    return OnManager(0, [&](TweenManager& m) { return m.PauseWhere(nullptr); });
}
int Tweens::Play(const TweenFilter& f) {
    return OnManager(0, [&](TweenManager& m) { return m.PlayWhere(&f); });
}
int Tweens::PlayAll() {
    return OnManager(0, [&](TweenManager& m) { return m.PlayWhere(nullptr); });
}
int Tweens::TogglePause(const TweenFilter& f) {
    return OnManager(0, [&](TweenManager& m) { return m.TogglePauseWhere(&f); });
}
int Tweens::Restart(const TweenFilter& f, bool includeDelay) {
    return OnManager(0, [&](TweenManager& m) { return m.RestartWhere(&f, includeDelay); });
}
int Tweens::Complete(const TweenFilter& f) {
    return OnManager(0, [&](TweenManager& m) { return m.CompleteWhere(&f); });
}
int Tweens::CompleteAll() {
    return OnManager(0, [&](TweenManager& m) { return m.CompleteWhere(nullptr); });
}
bool Tweens::IsTweening(const TweenFilter& f, bool alsoCheckIfIsPlaying) {
    return OnManager(false, [&](TweenManager& m) { return m.IsTweening(f, alsoCheckIfIsPlaying); });
}
int Tweens::TotalActiveTweens() {
    return OnManager(0, [](TweenManager& m) { return m.TotalActiveTweens(); });
}
int Tweens::TotalPlayingTweens() {
    return OnManager(0, [](TweenManager& m) { return m.TotalPlayingTweens(); });
}

// Reports 1, normal speed, when there is no manager.
float Tweens::timeScale() {
    return OnManager(1.f, [](TweenManager& m) { return m.timeScale; });
}

void Tweens::SetTimeScale(float scale) {
    // Negative scales are clamped, so -2 is stored as 0.
    if (TweenManager* m = Manager()) m->timeScale = std::max(0.f, scale);
}

Ease Tweens::defaultEaseType() {
    return OnManager(Ease::OutQuad, [](TweenManager& m) { return m.defaultEaseType; });
}

void Tweens::SetDefaultEaseType(Ease ease) {
    // Unset and Custom are not accepted as defaults; both are replaced by OutQuad, which is also
    // what defaultEaseType() reports without a manager.
    if (TweenManager* m = Manager())
        m->defaultEaseType = (ease == Ease::Unset || ease == Ease::Custom) ? Ease::OutQuad : ease;
}

void Tweens::SetDefaultAutoKill(bool autoKill) {
    if (TweenManager* m = Manager()) m->defaultAutoKill = autoKill;
}

void Tweens::SetDefaultLoopType(LoopType type) {
    if (TweenManager* m = Manager()) m->defaultLoopType = type;
}

} // namespace engine
