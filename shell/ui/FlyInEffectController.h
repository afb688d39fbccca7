#pragma once
#include "framework/core/Singleton.h"

#include "engine/core/Object.h"

#include <functional>

namespace engine {
class UIParticle;
}

namespace shell::_marrowkin {

// Plays the reward fly-ins (coins to the gold counters, cups to the rank counter) and calls back half a
// second of real time after the first icon of the play has arrived, so a paused game still books its
// rewards. It lives in the home scene; the effects are the interface's, taken from UIManager when not set.
class FlyInEffectController : public framework::Singleton<FlyInEffectController> {
public:
    static constexpr float kDelayAfterArrival = 0.5f; // seconds of real time

    engine::Ref<engine::UIParticle> flyInCoinAttaction;
    engine::Ref<engine::UIParticle> flyInCoinAttaction_Haven;
    engine::Ref<engine::UIParticle> flyInCupAttactionn;

    // Each calls onComplete (which may be empty) once, later.
    void PlayCoinAttaction(std::function<void()> onComplete);
    void PlayCoinAttaction_Haven(std::function<void()> onComplete);
    void PlayCupAttaction(std::function<void()> onComplete);

    void OnEnable() override;

protected:
    void Init() override {}

private:
    void Play(engine::UIParticle* effect, std::function<void()> onComplete);
};

} // namespace shell::_marrowkin
