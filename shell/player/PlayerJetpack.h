#pragma once
#include "shell/player/BoosterType.h"

#include "engine/core/Behaviour.h"

namespace shell::Fennick_reskin {

class Player;

// The jetpack's held up and down flight. The hold calls work whether or not the booster runs; up wins
// when both are held.
class PlayerJetpack : public engine::Behaviour {
public:
    engine::Ref<Player> player;
    bool _isMovingUp = false, _isMovingDown = false;
    bool IsUseJetpack = false; // the jetpack booster runs

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void OnUseBooster(BoosterEvent& e);
    void OnMoveUpHoldStart();
    void OnMoveUpHoldEnd();
    void OnMoveDownHoldStart();
    void OnMoveDownHoldEnd();
    void OnButtonDown();
    void OnButtonUp();

private:
    void SetVertical(float y);
};

} // namespace shell::Fennick_reskin
