#pragma once
#include "modes/Toilet_war/Event/TWUseHealBox.h"
#include "modes/Toilet_war/Object/TWUnlock.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace shell::Fennick_reskin {
class Player;
}

namespace Toilet_war {

class RadialProcess;

// A heal box at an authored spot: the player standing in its zone fills its ring and watches a rewarded
// ad (the first use of the installation is free), then it restores the player to full health and goes
// back to the shared pool.
class TWHealBox : public engine::Behaviour {
public:
    static constexpr const char* kPlacement = unlock::kPlacement;

    engine::Ref<RadialProcess> radialProcess; // authored
    bool IsFree = false;

    void Init();
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void ResetInterface(TWUseHealBox& e);

private:
    void Action();
    void RewardComplete();
    void HealPlayer(shell::Fennick_reskin::Player* player);
    void ShowRing();
};

} // namespace Toilet_war
