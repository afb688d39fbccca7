/*
 * Turns the saved checkpoint into a place for the player. Start marks the checkpoints from the
 * save, then places the player; the stepping methods go through MoveSaved, which clamps the index,
 * writes it to the profile and places the player again. List position and checkpoint ID must
 * agree, because a checkpoint saves its ID and this class reads it as an index.
 */
#include "modes/prison/course/CheckPointController.h"

#include "modes/prison/RezuvPrisonController.h"
#include "modes/prison/course/CheckPoint.h"
#include "modes/prison/course/PrisonSave.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/manager/GameController.h"
#include "shell/player/Player.h"
#include "shell/profiles/RezuvPrisonProfile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <string>

namespace prison {

void CheckPointController::Start() {
    if (const auto controller = RezuvPrisonController::Instance();
        controller && !controller->checkPointController)
        controller->checkPointController = this;
    const int saved = SavedCheckPoint();
    for (const engine::Ref<CheckPoint>& point : listCheckPoint)
        if (point) point->SetInfo(saved);
    SetPositionPlayer();
}

void CheckPointController::SetPositionPlayer() {
    const int i = SavedCheckPoint();
    if (i < 0 || i >= static_cast<int>(listCheckPoint.size()) ||
        !listCheckPoint[static_cast<std::size_t>(i)]) {
        engine::Debug::LogError("Invalid checkpoint index");
        return;
    }
    const auto controller = shell::GameController::Instance();
    shell::Fennick_reskin::Player* player = controller ? controller->player.get() : nullptr;
    if (!player) {
        engine::Debug::LogError("Player is null");
        return;
    }
    engine::Transform* point = listCheckPoint[static_cast<std::size_t>(i)]->transform();
    const engine::Vector3 euler = point->eulerAngles();
    if (const auto rig = shell::FollowPlayer::Instance()) rig->ResetCam(euler.x, euler.y, euler.z);
    // Speed is cleared so that a fall or run does not carry on from the new spot.
    if (player->rb) player->rb->SetVelocity(engine::Vec3::zero);
    player->transform()->SetRotation(point->rotation());
    player->transform()->SetPosition(point->position());
}

void CheckPointController::MoveSaved(int checkPoint) {
    shell::RezuvPrisonProfile* profile = PrisonProfile();
    if (!profile) {
        engine::Debug::LogError("PlayerProfile or RezuvPrisonProfile is null");
        return;
    }
    const int last = static_cast<int>(listCheckPoint.size()) - 1;
    // The outer max matters for an empty list: last is -1, yet 0 is stored, and SetPositionPlayer
    // then rejects it. With 5 checkpoints, a step on from 4 asks for 5 and gets 4.
    profile->checkPoint = std::max(std::min(checkPoint, last), 0);
    SetPositionPlayer();
}

// If the checkpoint stepped to is not yet completed, its own distance test can then find the
// player there and save and pay as for a walked reach.
void CheckPointController::NextCheckPoint() {
    MoveSaved(SavedCheckPoint() + 1);
}

void CheckPointController::BackCheckPoint() {
    MoveSaved(std::max(SavedCheckPoint() - 1, 0));
}

void CheckPointController::lastIdCheckPoint() {
    MoveSaved(static_cast<int>(listCheckPoint.size()) - 1);
}

int CheckPointController::CheckPointPercent() const {
    if (listCheckPoint.empty()) return 0;
    // Doubles keep the fraction until the cast: 7 saved out of 8 is 87.5, returned as 87.
    return static_cast<int>(static_cast<double>(SavedCheckPoint()) /
                            static_cast<double>(listCheckPoint.size()) * 100.0);
}

void CheckPointController::Validate() {
    for (std::size_t i = 0; i < listCheckPoint.size(); ++i) {
        // An empty slot still uses up its index, so later IDs keep matching their list positions.
        if (!listCheckPoint[i]) continue;
        listCheckPoint[i]->SetID(static_cast<int>(i));
        listCheckPoint[i]->gameObject()->name = "check_point_" + std::to_string(i);
    }
}

} // namespace prison
