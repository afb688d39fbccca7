/*
 * Puts the shared player on a map's spawn when the map is switched on, slides the waiting-room
 * doors while the round is in StartGame, and makes a spawn box solid once the player has left it.
 */
#include "modes/HideAndSeek/map/MapParts.h"

#include "modes/HideAndSeek/HASMapSetUp.h"
#include "modes/HideAndSeek/HideAndSeekController.h"

#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameController.h"
#include "shell/player/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"

namespace HideAndSeek {

void Map::SetInfo() {
    const auto controller = shell::GameController::Instance();
    if (controller && controller->player) controller->player->transform()->SetPosition(spawnPlayer);
}

void WaittingRoom::Update() {
    const auto game = HideAndSeekController::Instance();
    if (!game || !game->mapSetUp || game->mapSetUp->hideAndSeekState != HideAndSeekState::StartGame) return;
    // Scaled by frame time for an even speed: a frame of 0.02 seconds moves a door 0.06 units.
    // MoveTowards does not overshoot, so a door that is open stays put.
    const float step = kDoorSpeed * engine::Time::deltaTime();
    for (auto [door, open] :
         {std::pair{door1.get(), currentPosDoor1Open}, std::pair{door2.get(), currentPosDoor2Open}})
        if (door)
            door->transform()->SetPosition(engine::MoveTowards(door->transform()->position(), open, step));
}

void BoxCheck::OnTriggerExit(engine::Collider* other) {
    if (other && other->gameObject()->CompareTag(shell::BuildConstants::Tags::Player) && boxCollider)
        boxCollider->SetIsTrigger(false);
}

} // namespace HideAndSeek
