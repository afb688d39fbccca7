/*
 * Implements tweens that run between two given numbers, delayed calls, and a direct ease
 * evaluation. Float() and Int() share NewVirtual(), which sets both ends up front, so no getter is
 * involved, and they add the callback as the tween's setter. DelayedCall() builds an interval
 * whose duration is the delay.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

#include <cmath>

namespace engine {

using detail::TweenChannel;
using detail::TweenData;
using detail::TweenShape;
using detail::TweenValueType;

namespace {

// Returns null and leaves `id` unset when no World is running, so callers must test the pointer
// before using either.
TweenData* NewVirtual(TweenId& id, float from, float to, float duration, TweenValueType type) {
    TweenManager* m = TweenManager::Current();
    if (!m) {
        Debug::LogError("Tweens: no World is running");
        return nullptr;
    }
    id = m->Create(false);
    TweenData* d = m->Resolve(id);
    d->channel = TweenChannel::None;
    d->valueType = type;
    d->shape = TweenShape::Lerp;
    d->start = {from, 0, 0, 0};
    d->end = {to, 0, 0, 0};
    d->duration = std::max(0.f, duration);
    return d;
}

} // namespace

Tweener Tweens::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    TweenId id;
    TweenData* d = NewVirtual(id, from, to, duration, TweenValueType::Float);
    if (!d) return {};
    // With no callback the setter stays empty; wrapping an empty function would hide that and
    // throw when called.
    if (onUpdate) d->setter = [fn = std::move(onUpdate)](const Vector4& v) { fn(v.x); };
    return Tweener(id);
}

Tweener Tweens::Int(int from, int to, float duration, std::function<void(int)> onUpdate) {
    TweenId id;
    TweenData* d =
        NewVirtual(id, static_cast<float>(from), static_cast<float>(to), duration, TweenValueType::Int);
    if (!d) return {};
    if (onUpdate) d->setter = [fn = std::move(onUpdate)](const Vector4& v) { fn(static_cast<int>(v.x)); };
    return Tweener(id);
}

Tween Tweens::DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale) {
    TweenManager* m = TweenManager::Current();
    if (!m) {
        Debug::LogError("Tweens: no World is running");
        return {};
    }
    const TweenId id = m->Create(false);
    TweenData& d = *m->Resolve(id);
    // An interval has no value to write; only its length matters.
    d.shape = TweenShape::Interval;
    d.ease = Ease::Linear;
    d.duration = std::max(0.f, delay);
    // Unscaled time keeps the delay in real seconds when the time scale changes.
    d.unscaled = ignoreTimeScale;
    // On step completion, so that the caller may still add its own OnComplete.
    if (callback) d.cb().onStepComplete = std::move(callback);
    return Tween(id);
}

// Needs no World. With Linear, going from 10 to 20 at 0.5 gives 10 + 10 * 0.5 = 15. The percentage
// is not clamped here.
float Tweens::EasedValue(float from, float to, float lifetimePercentage, Ease ease) {
    return from + (to - from) * EvaluateEase(ease == Ease::Unset ? Ease::OutQuad : ease, lifetimePercentage);
}

} // namespace engine
