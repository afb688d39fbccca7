#pragma once
#include "shell/player/BoosterType.h"

#include "engine/core/Behaviour.h"

#include <vector>

namespace BikeMaster {

// The bike's boosters: the double jump raises the hop while on, the umbrella starts a glide.
class PlayerBoosterBike : public engine::Behaviour {
public:
    std::vector<shell::Fennick_reskin::BoosterType> BoosterTypes; // the boosters now active

    static constexpr float kHop = 15;
    static constexpr float kDoubleHop = 50;

    void OnEnable() override;
    void OnDisable() override;

    void OnUseBooster(shell::Fennick_reskin::BoosterEvent& e);
    void RemoveAllBooster();

private:
    bool listening_ = false;
};

} // namespace BikeMaster
