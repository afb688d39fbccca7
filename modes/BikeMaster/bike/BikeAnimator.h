#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}

namespace shell::Fennick_reskin {
class PlayerOutFit;
}

namespace TrundleScripts {

// The rider's animation: pedalling speed, idle, fast pedalling, the umbrella pose and the hop. It follows
// the rider's outfit when the outfit swaps the body.
class BikeAnimator : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    float currentSpeed = 0;
    float smoothingSpeed = 5;
    bool isIdle = true;
    bool isFastPedaling = false;
    bool isUmbrellaFlying = false;
    engine::Ref<shell::Fennick_reskin::PlayerOutFit> outFit;

    static constexpr float kIdleBelow = 0.05f;
    static constexpr float kFastAbove = 0.7f;

    void OnEnable() override;
    void OnDisable() override;

    void StartBike(float speed);
    void StopBike();
    void Jump(bool isJumping);
    void SetUmbrellaMode(bool isUmbrellaActive);
    void OnChangeAnimator(engine::Animator* newAnimator);

private:
    int outFitListener_ = -1;
};

} // namespace TrundleScripts
