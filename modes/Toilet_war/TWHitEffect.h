#pragma once
#include "shell/datas/EffectType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}

namespace Toilet_war {

// A pooled hit effect (the pow and hit-2 bursts of a blow). It plays when taken and gives itself back to
// its pool when its life ends, so no caller has to outlive it.
class TWHitEffect : public engine::Behaviour {
public:
    enum class Kind { Pow, Hit, Hit2, Hit3 };
    static constexpr float kLife = 1;         // seconds, real time: a boss's hit
    static constexpr float kShortLife = 0.5f; // a bot's hit

    Kind kind = Kind::Pow; // authored
    engine::Ref<engine::ParticleSystem> particles;

    // Takes an effect of that kind from the shared pool and plays it at `at` for `life` seconds; none
    // without a pool.
    static void Play(Kind kind, const engine::Vector3& at, float life = kLife);

    void OnEnable() override;
    void OnDisable() override;

private:
    void GiveBack(int life);
    void Live(float seconds);
    int life_ = 0; // counts enables and disables
};

// A burst of the shared pool's effects at `at`, scaled by `scale` (the effect ends by itself).
void PlayPoolEffect(shell::EffectType type, const engine::Vector3& at, float scale);

} // namespace Toilet_war
