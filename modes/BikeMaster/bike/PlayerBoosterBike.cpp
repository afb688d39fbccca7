/*
 * Keeps the list of active boosters in step with BoosterEvent and applies the two that act on the
 * bicycle: doubleUp changes its hop strength and Umbrella starts its glide. The bicycle is fetched
 * from the controller at each event, because it changes between lives. Listening follows the
 * component's enabled state.
 */
#include "modes/BikeMaster/bike/PlayerBoosterBike.h"

#include "modes/BikeMaster/BikeMasterController.h"
#include "modes/BikeMaster/bike/BicycleController.h"

#include "shell/manager/UIManager.h"

#include "framework/core/EventManager.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace BikeMaster {

using shell::Fennick_reskin::BoosterType;

void PlayerBoosterBike::OnEnable() {
    // A second enable without a disable between must not register the handler twice.
    if (listening_) return;
    framework::EventManager::Instance().AddListener(this, &PlayerBoosterBike::OnUseBooster);
    listening_ = true;
}

void PlayerBoosterBike::OnDisable() {
    framework::EventManager::Instance().RemoveListener(this, &PlayerBoosterBike::OnUseBooster);
    listening_ = false;
}

void PlayerBoosterBike::OnUseBooster(shell::Fennick_reskin::BoosterEvent& e) {
    const auto it = std::find(BoosterTypes.begin(), BoosterTypes.end(), e.boosterType);
    const auto controller = BikeMasterController::Instance();
    TrundleScripts::BicycleController* bicycle = controller ? controller->bicycleController.get() : nullptr;
    // Switching off restores only the hop strength; a glide already under way is not cancelled
    // here.
    if (!e.use) {
        if (it != BoosterTypes.end()) BoosterTypes.erase(it);
        if (e.boosterType == BoosterType::doubleUp && bicycle) bicycle->bunnyHopStrength = kHop;
        return;
    }
    // A repeated event adds no second entry, but its effect below is applied again.
    if (it == BoosterTypes.end()) BoosterTypes.push_back(e.boosterType);
    if (e.boosterType != BoosterType::doubleUp && e.boosterType != BoosterType::Umbrella) return;
    // Between a death and the next bike there is no bicycle to boost.
    if (!bicycle) {
        engine::Debug::Log("PlayerBoosterBike: no bicycle for the booster");
        return;
    }
    if (e.boosterType == BoosterType::doubleUp)
        bicycle->bunnyHopStrength = kDoubleHop;
    else
        bicycle->UseUmbrella();
}

void PlayerBoosterBike::RemoveAllBooster() {
    BoosterTypes.clear();
    if (const auto ui = shell::UIManager::Instance()) ui->ResetAllBooster();
}

} // namespace BikeMaster
