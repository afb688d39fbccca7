#pragma once
#include "shell/player/BoosterType.h"

#include "engine/core/Behaviour.h"

namespace shell {
class TimeCD;
}

namespace shell::Fennick_reskin {

// A HUD's booster button: it sells its booster for a rewarded ad, switches it on and off through
// BoosterEvent and shows the countdown. UIManager::listBtnBooster lists the buttons a global reset ends.
class BtnBooster : public engine::Behaviour {
public:
    Fennick_reskin::BoosterType BoosterType = Fennick_reskin::BoosterType::none; // authored
    engine::Ref<TimeCD> timeCountDown;
    bool use = false; // this button's booster runs

    TimeCD* TimeCountDown() const;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    void OnUse();
    void CheckBooster();
    void OnCompleted();
    void SetInfo();
    void UseBoosterForTime(float time);
    void RepleaceRevive();

private:
    void Activate();
    void SwitchOn(float seconds);
};

} // namespace shell::Fennick_reskin
