/*
 * Runs an effect's life as coroutines. OnEnable starts WaitToDestroy, which waits out the life and
 * then calls DestroyEffect directly or passes through Fade; WaitAndDestroyEffect enters at Fade
 * and skips the life.
 */
#include "shell/datas/Effect.h"

#include "shell/manager/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace shell::BuildConstants {

// Built once: the authored times are read when the effect is made.
void Effect::BuildWaits() {
    if (!waitDestroy_) waitDestroy_.emplace(waitToDestroyTime);
    // Left empty for an effect that clears its particles, which lets Fade go on without a pause.
    if (!waitStop_ && !clearParticle) waitStop_.emplace(waitToStopTime);
}

void Effect::Awake() {
    BuildWaits();
}

void Effect::OnEnable() {
    if (isLoop || !seftDestroy) return;
    if (trail) trail->Clear();
    StartCoroutine(WaitToDestroy());
}

void Effect::OnDisable() {
    StopEmitting();
}

void Effect::StopEmitting() {
    if (particleSystem)
        particleSystem->Stop(true, clearParticle ? engine::ParticleSystemStopBehavior::StopEmittingAndClear
                                                 : engine::ParticleSystemStopBehavior::StopEmitting);
    if (trail) trail->Clear();
}

engine::IEnumerator Effect::WaitToDestroy() {
    // Repeating the call is harmless, as a wait that exists is kept.
    BuildWaits();
    co_await *waitDestroy_;
    if (clearParticle) {
        DestroyEffect();
        co_return;
    }
    co_await Fade();
}

void Effect::WaitAndDestroyEffect() {
    StartCoroutine(Fade());
}

engine::IEnumerator Effect::Fade() {
    BuildWaits();
    StopEmitting();
    if (waitStop_) co_await *waitStop_;
    DestroyEffect();
}

void Effect::DestroyEffect() {
    // Detached first, so the effect no longer hangs from its user when it goes back to the pool.
    transform()->SetParent(nullptr);
    if (auto gm = GameManager::Instance()) gm->Pool.DestroyEffect(effectType, gameObject());
}

} // namespace shell::BuildConstants
