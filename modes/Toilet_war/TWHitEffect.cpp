/*
 * Takes hit effects from the shared pool, places and plays them, and returns them when their time
 * is up. Enabling an effect starts a timer of default length, which Play replaces when another
 * life is asked for. Timers are not cancelled: each remembers the counter's value at its start and
 * does nothing if the counter has moved on.
 */
#include "modes/Toilet_war/TWHitEffect.h"

#include "shell/manager/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace Toilet_war {

void TWHitEffect::Play(Kind kind, const engine::Vector3& at, float life) {
    const auto manager = shell::GameManager::Instance();
    if (!manager) return;
    auto& pool = manager->Pool;
    engine::GameObject* go = kind == Kind::Pow    ? pool.InstantiateTwEffctPow()
                             : kind == Kind::Hit  ? pool.InstantiateTwEffctHit()
                             : kind == Kind::Hit2 ? pool.InstantiateTwEffctHit2()
                                                  : pool.InstantiateTwEffctHit3();
    if (!go) return;
    go->transform()->SetPosition(at);
    auto* effect = go->GetComponent<TWHitEffect>();
    if (!effect) return;
    if (effect->particles) effect->particles->Play();
    // OnEnable has already started the default life, so only a different one needs a new timer.
    if (life != kLife) effect->Live(life);
}

void TWHitEffect::OnEnable() {
    Live(kLife);
}

// A new life replaces the pending end of the current one.
void TWHitEffect::Live(float seconds) {
    // If enabling makes the counter 1 and a short life makes it 2, the call holding 2 gives the
    // effect back after 0.5 seconds and the one holding 1 is ignored.
    const int life = ++life_;
    engine::Tweens::DelayedCall(seconds, [this, life] { GiveBack(life); }).SetLink(this);
}

void TWHitEffect::OnDisable() {
    // Makes the pending call stale, so it cannot end the effect's next use early.
    ++life_;
}

void TWHitEffect::GiveBack(int life) {
    // A call left from an earlier life (given back and taken again since) does nothing.
    if (life != life_) return;
    const auto manager = shell::GameManager::Instance();
    if (!manager) return;
    // The pool is chosen by the effect's own kind, not the one passed to Play, so the authored
    // value must match the pool it came from.
    if (kind == Kind::Pow)
        manager->Pool.DestroyTwEffctPow(gameObject());
    else if (kind == Kind::Hit)
        manager->Pool.DestroyTwEffctHit(gameObject());
    else if (kind == Kind::Hit2)
        manager->Pool.DestroyTwEffectHit2(gameObject());
    else
        manager->Pool.DestroyTwEffectHit3(gameObject());
}

void PlayPoolEffect(shell::EffectType type, const engine::Vector3& at, float scale) {
    const auto manager = shell::GameManager::Instance();
    if (!manager) return;
    if (engine::GameObject* fx = manager->Pool.InstantiateEffect(type, at))
        fx->transform()->SetLocalScale({scale, scale, scale});
}

} // namespace Toilet_war
