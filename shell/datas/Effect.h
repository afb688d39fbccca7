#pragma once
#include "shell/datas/EffectType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <optional>

namespace engine {
class ParticleSystem;
class TrailRenderer;
} // namespace engine

namespace shell::BuildConstants {

// A pooled particle effect that gives itself back to the shared pool after its life: at once with its
// particles cleared, or after letting them fade for `waitToStopTime`. A looping effect, or one that does
// not end by itself, stays until its user gives it back. Disabling always stops its emission.
class Effect : public engine::Behaviour {
public:
    // --- authored
    engine::Ref<engine::ParticleSystem> particleSystem;
    bool clearParticle = false;
    float waitToStopTime = 0.5f; // seconds between the end of emission and the give-back
    EffectType effectType = EffectType::Smoke;
    bool seftDestroy = false;
    float waitToDestroyTime = 0; // the effect's life in seconds
    engine::Ref<engine::TrailRenderer> trail;
    bool isLoop = false;

    EffectType Type() const { return effectType; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void StopEmitting();
    virtual engine::IEnumerator WaitToDestroy();
    // Starts the fade now.
    void WaitAndDestroyEffect();
    virtual void DestroyEffect();

private:
    engine::IEnumerator Fade();
    void BuildWaits();
    std::optional<engine::WaitForSeconds> waitDestroy_;
    std::optional<engine::WaitForSeconds> waitStop_;
};

} // namespace shell::BuildConstants
