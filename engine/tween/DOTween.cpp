/*
 * Forwards calls to the running World's TweenManager and keeps no tween state of its own. Calls
 * that create tweens or change settings go through Manager(), which logs an error when no World
 * runs; the bulk controls and queries ask TweenManager::Current() directly and quietly return 0,
 * false or a default. New tweens come back as handles around a TweenId, and an empty handle means
 * that nothing was created.
 */
#include "engine/tween/DOTween.h"

#include "engine/core/Log.h"

namespace engine {

using detail::TweenChannel;
using detail::TweenData;
using detail::TweenValueType;

namespace {

TweenManager* Manager() {
    TweenManager* m = TweenManager::Current();
    if (!m) Debug::LogError("DOTween: no World is running");
    return m;
}

} // namespace

engine::Sequence DOTween::Sequence() {
    TweenManager* m = Manager();
    return m ? engine::Sequence(m->Create(true)) : engine::Sequence();
}

// Common builder for getter/setter tweens. The new tween is resolved once and its fields are
// filled in place; only the id leaves, inside the handle. A negative duration becomes 0.
Tweener DOTween::MakeCustom(TweenValueType type, std::function<Vector4()> getter,
                            std::function<void(const Vector4&)> setter, const Vector4& endValue, float duration,
                            std::uint8_t axisMask) {
    TweenManager* m = Manager();
    if (!m) return {};
    const TweenId id = m->Create(false);
    TweenData& d = *m->Resolve(id);
    // Test the getter here, before it is moved from below. Without one there is nothing to read a
    // value from, so the channel is None.
    d.channel = getter ? TweenChannel::Custom : TweenChannel::None;
    d.valueType = type;
    d.shape = type == TweenValueType::Quaternion ? detail::TweenShape::Slerp : detail::TweenShape::Lerp;
    d.getter = std::move(getter);
    d.setter = std::move(setter);
    d.end = endValue;
    d.duration = std::max(0.f, duration);
    d.axisMask = axisMask;
    return Tweener(id);
}

Tweener DOTween::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                         float duration) {
    using Traits = detail::TweenValueTraits<Color>;
    // MakeCustom could not catch this: the lambdas below are never empty, even when they wrap an
    // empty function, and calling that would throw std::bad_function_call.
    if (!getter || !setter) {
        Debug::LogError("DOTween.ToAlpha: a getter and a setter are needed");
        return {};
    }
    // Alpha travels in w, and the W mask limits the tween to it. An endAlpha of 0.25 is sent as
    // (0, 0, 0, 0.25), where the zeros are not colour targets.
    return MakeCustom(
        TweenValueType::Color, [g = std::move(getter)] { return Traits::Pack(g()); },
        [s = std::move(setter)](const Vector4& v) { s(Traits::Unpack(v)); }, Vector4(0, 0, 0, endAlpha), duration,
        static_cast<std::uint8_t>(AxisConstraint::W));
}

int DOTween::Kill(const TweenFilter& f, bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillWhere(f, complete) : 0;
}

int DOTween::KillAll(bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillAll(complete) : 0;
}

int DOTween::Pause(const TweenFilter& f) {
    TweenManager* m = TweenManager::Current();
    return m ? m->PauseWhere(&f) : 0;
}

int DOTween::PauseAll() {
    TweenManager* m = TweenManager::Current();
    // A null filter pointer means no filtering; PlayAll and CompleteAll rely on the same
    // convention.
    return m ? m->PauseWhere(nullptr) : 0;
}

int DOTween::Play(const TweenFilter& f) {
    TweenManager* m = TweenManager::Current();
    return m ? m->PlayWhere(&f) : 0;
}

int DOTween::PlayAll() {
    TweenManager* m = TweenManager::Current();
    return m ? m->PlayWhere(nullptr) : 0;
}

int DOTween::TogglePause(const TweenFilter& f) {
    TweenManager* m = TweenManager::Current();
    return m ? m->TogglePauseWhere(&f) : 0;
}

int DOTween::Restart(const TweenFilter& f, bool includeDelay) {
    TweenManager* m = TweenManager::Current();
    return m ? m->RestartWhere(&f, includeDelay) : 0;
}

int DOTween::Complete(const TweenFilter& f) {
    TweenManager* m = TweenManager::Current();
    return m ? m->CompleteWhere(&f) : 0;
}

int DOTween::CompleteAll() {
    TweenManager* m = TweenManager::Current();
    return m ? m->CompleteWhere(nullptr) : 0;
}

bool DOTween::IsTweening(const TweenFilter& f, bool alsoCheckIfIsPlaying) {
    TweenManager* m = TweenManager::Current();
    return m && m->IsTweening(f, alsoCheckIfIsPlaying);
}

int DOTween::TotalActiveTweens() {
    TweenManager* m = TweenManager::Current();
    return m ? m->TotalActiveTweens() : 0;
}

int DOTween::TotalPlayingTweens() {
    TweenManager* m = TweenManager::Current();
    return m ? m->TotalPlayingTweens() : 0;
}

float DOTween::timeScale() {
    TweenManager* m = TweenManager::Current();
    return m ? m->timeScale : 1.f;
}

void DOTween::SetTimeScale(float scale) {
    // A negative scale is stored as 0.
    if (TweenManager* m = Manager()) m->timeScale = std::max(0.f, scale);
}

Ease DOTween::defaultEaseType() {
    TweenManager* m = TweenManager::Current();
    return m ? m->defaultEaseType : Ease::OutQuad;
}

void DOTween::SetDefaultEaseType(Ease ease) {
    // Unset itself means "the default ease", so as the default it would refer to itself, and
    // Custom needs a curve that is not given here. Both are stored as OutQuad.
    if (TweenManager* m = Manager()) m->defaultEaseType = (ease == Ease::Unset || ease == Ease::Custom) ? Ease::OutQuad : ease;
}

void DOTween::SetDefaultAutoKill(bool autoKill) {
    if (TweenManager* m = Manager()) m->defaultAutoKill = autoKill;
}

void DOTween::SetDefaultLoopType(LoopType type) {
    if (TweenManager* m = Manager()) m->defaultLoopType = type;
}

} // namespace engine
