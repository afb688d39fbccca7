/*
 * Kills the controller's current bike when something tagged Player enters the zone. Repeated
 * touches are harmless because PlayerBike::Die ignores a bike already dying, and with no
 * controller or bike nothing happens.
 */
#include "modes/BikeMaster/checkpoints/DiePointBike.h"

#include "modes/BikeMaster/BikeMasterController.h"
#include "modes/BikeMaster/bike/PlayerBike.h"

#include "shell/datas/BuildConstants.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace BikeMaster {

void DiePointBike::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(shell::BuildConstants::Tags::Player)) return;
    const auto controller = BikeMasterController::Instance();
    if (PlayerBike* bike = controller ? controller->playerBike() : nullptr)
        bike->Die(shell::Fennick_reskin::PopupType::Lose);
}

} // namespace BikeMaster
