/*
 * Holds the course's checkpoints in order and moves both the saved index and the bike along them.
 * The saved index lives in the player profile and is reached through Saved and SetSaved, while
 * CurrentStageIndex is the copy shown on the HUD's bar. Methods that move the bike first store the
 * new index and then call SetPositionPlayer, which reads it back.
 */
#include "modes/BikeMaster/checkpoints/CheckPointControllerBike.h"

#include "modes/BikeMaster/BikeMasterController.h"
#include "modes/BikeMaster/bike/PlayerBike.h"
#include "modes/BikeMaster/checkpoints/CheckPointBike.h"
#include "modes/BikeMaster/ui/BikeMasterPanel.h"

#include "shell/manager/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

#include <string>

namespace BikeMaster {

int CheckPointControllerBike::Saved() {
    const auto gm = shell::GameManager::Instance();
    return gm && gm->PlayerProfile ? gm->PlayerProfile->BikeMasterProfile.checkPoint : 0;
}

void CheckPointControllerBike::SetSaved(int checkPoint) {
    // Changes the profile in memory only; writing it out takes a separate PlayerProfile->Save, as
    // CheckPointBike does.
    if (const auto gm = shell::GameManager::Instance(); gm && gm->PlayerProfile)
        gm->PlayerProfile->BikeMasterProfile.checkPoint = checkPoint;
}

void CheckPointControllerBike::Start() {
    // Registers itself only if the controller has no list yet, so one wired by the scene builder
    // stays.
    if (const auto controller = BikeMasterController::Instance();
        controller && !controller->checkPointControllerBike)
        controller->checkPointControllerBike = this;
    const int saved = Saved();
    for (const engine::Ref<CheckPointBike>& c : listCheckPoint)
        if (c) c->SetInfo(saved);
    CurrentStageIndex = saved;
    UpdateProgressStage();
}

void CheckPointControllerBike::SetPositionPlayer() {
    const int i = Saved();
    // Covers an empty list, a saved index past its end and an empty entry; the bike then stays
    // where it is.
    if (i < 0 || i >= Count() || !listCheckPoint[static_cast<std::size_t>(i)]) {
        engine::Debug::LogError("Invalid checkpoint index");
        return;
    }
    const auto controller = BikeMasterController::Instance();
    PlayerBike* bike = controller ? controller->playerBike() : nullptr;
    if (!bike) {
        engine::Debug::LogError("Player is null");
        return;
    }
    const engine::Vector3 at = listCheckPoint[static_cast<std::size_t>(i)]->transform()->position();
    // Speeds are zeroed so the bike does not carry its fall or roll into the respawn. Body and
    // transform both get the same pose, so neither lags behind the other.
    if (bike->rb) {
        bike->rb->SetVelocity({0, 0, 0});
        bike->rb->SetAngularVelocity({0, 0, 0});
        bike->rb->SetPosition(at);
        bike->rb->SetRotation(engine::Quat::identity);
    }
    bike->transform()->SetPositionAndRotation(at, engine::Quat::identity);
}

void CheckPointControllerBike::NextCheckPoint() {
    int saved = Saved() + 1;
    // In a list of 10, saved 9 becomes 10 and is clamped back to 9.
    if (saved >= Count()) saved = Count() - 1;
    SetSaved(saved);
    CurrentStageIndex = saved;
    UpdateProgressStage();
    SetPositionPlayer();
}

void CheckPointControllerBike::BackCheckPoint() {
    int saved = Saved() - 1;
    if (saved < 0) saved = 0;
    // A saved index can lie beyond a shorter list: 15 with 10 entries becomes 14, then 9.
    if (saved >= Count()) saved = Count() - 1;
    SetSaved(saved);
    SetPositionPlayer();
}

void CheckPointControllerBike::lastIdCheckPoint() {
    SetSaved(Count() - 1);
    SetPositionPlayer();
}

int CheckPointControllerBike::CheckPointPercent() const {
    // The float casts avoid integer division, which would give 0, and the result is cut down: 50
    // saved of 51 gives 98. An empty list gives 0.
    return Count() > 0 ? static_cast<int>(static_cast<float>(Saved()) / static_cast<float>(Count()) * 100)
                       : 0;
}

void CheckPointControllerBike::Validate() {
    for (int i = 0; i < Count(); ++i)
        if (CheckPointBike* c = listCheckPoint[static_cast<std::size_t>(i)].get()) {
            // The ID must equal the place in the list, because the saved ID is used as an index
            // into it.
            c->SetID(i);
            c->gameObject()->name = "check_point_" + std::to_string(i);
        }
}

void CheckPointControllerBike::UpdateProgressStage() {
    // The bar's maximum is the last index, not the count, so the last checkpoint fills it.
    if (BikeMasterPanel* hud = BikeMasterPanel::Current())
        hud->SmoothSetProgress(static_cast<float>(CurrentStageIndex), static_cast<float>(Count() - 1));
}

void CheckPointControllerBike::ResetAllCheckpoints() {
    for (const engine::Ref<CheckPointBike>& c : listCheckPoint)
        if (c) c->SetInfo(0);
}

} // namespace BikeMaster
