#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}

namespace Toilet_war {

// A pooled hit effect (the pow and hit-2 bursts of a blow). It plays when taken and gives itself back to
// its pool a second later, so no caller has to outlive it.
class TWHitEffect : public engine::Behaviour {
public:
    enum class Kind { Pow, Hit2 };
    static constexpr float kLife = 1; // seconds, real time

    Kind kind = Kind::Pow; // authored
    engine::Ref<engine::ParticleSystem> particles;

    // Takes an effect of that kind from the shared pool and plays it at `at`; none without a pool.
    static void Play(Kind kind, const engine::Vector3& at);

    void OnEnable() override;
    void OnDisable() override;

private:
    void GiveBack(int life);
    int life_ = 0; // counts enables and disables
};

} // namespace Toilet_war
