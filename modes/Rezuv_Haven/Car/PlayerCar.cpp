/*
 * Looks the car part up through the shared player on each call, so nothing is cached between
 * calls.
 */
#include "modes/Rezuv_Haven/Car/PlayerCar.h"

#include "modes/Rezuv_Haven/HavenParts.h"

#include "shell/player/Player.h"

#include "engine/core/GameObject.h"

namespace Rezuv_Haven {

PlayerCar* PlayerCarPart() {
    shell::Fennick_reskin::Player* player = SharedPlayer();
    return player ? player->GetComponent<PlayerCar>() : nullptr;
}

} // namespace Rezuv_Haven
