#pragma once
#include "framework/core/TickableBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"

namespace chase {

class TTBotController;

// A bot's reaction to the player's kick: a 3 s stun and an impulse. The constraints it frees stay freed.
class kickable : public framework::TickableBehaviour {
public:
    engine::Ref<TTBotController> botController;
    bool isStunned = false;
    float stunDuration = 3;
    float stunEndTime = 0;
    engine::Ref<engine::GameObject> stunnedEffect;
    engine::Ref<engine::ParticleSystem> kickEffect;

    void Kick(engine::Vector3 kickDirection, float kickForce);
    void OnTickableUpdated(float dt) override;
};

} // namespace chase
