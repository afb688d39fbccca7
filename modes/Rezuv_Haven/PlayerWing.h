#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace shell {
class OutFitChangeEvent;
}

namespace Rezuv_Haven {

// The shared player's wings, won for the visit by a rewarded ad: while flying the player's gravity is off.
// One model per premium outfit; joins the player with the placement part and stays.
class PlayerWing : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> listWings; // by premium outfit id
    bool isUseWing = false;

    void OnEnable() override;
    void OnDisable() override;

    // Toggles flight.
    void UseWing();
    // Ends flight: wings off, gravity on, the HUD's wing-reward, move and jump buttons back.
    void SetInfo();
    // Hides every wing model; flight as it was.
    void ActiveFalseAllWing();
    void OnChangeWings(int id);

private:
    void OnOutFitChange(shell::OutFitChangeEvent& e);
};

} // namespace Rezuv_Haven
