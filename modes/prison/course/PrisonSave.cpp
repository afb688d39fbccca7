/*
 * Gives the course null-tolerant access to the shared save and player, and undoes what the course
 * did to them. Each lookup starts from a manager's instance and passes a missing link on as null,
 * or as 0 for the checkpoint. Objects attached to the player are kept in one list for the whole
 * program, filled by attaching and emptied on release.
 */
#include "modes/prison/course/PrisonSave.h"

#include "modes/prison/course/TimeMap.h"
#include "modes/prison/events/CheckPointCompleteEvent.h"

#include "shell/content/HomeLayout.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/profiles/PlayerProfile.h"

#include "shell/player/Player.h"

#include "framework/core/EventManager.h"

#include "engine/core/GameObject.h"

#include <vector>

namespace prison {

shell::PlayerProfile* SaveRoot() {
    const auto manager = shell::GameManager::Instance();
    return manager ? manager->PlayerProfile.get() : nullptr;
}

shell::RezuvPrisonProfile* PrisonProfile() {
    shell::PlayerProfile* root = SaveRoot();
    return root ? &root->RezuvPrisonProfile : nullptr;
}

int SavedCheckPoint() {
    const shell::RezuvPrisonProfile* profile = PrisonProfile();
    return profile ? profile->checkPoint : 0;
}

shell::Fennick_reskin::Player* SharedPlayer() {
    const auto controller = shell::GameController::Instance();
    return controller ? controller->player.get() : nullptr;
}

namespace {

std::vector<engine::Ref<engine::GameObject>>& Riders() {
    static std::vector<engine::Ref<engine::GameObject>> riders;
    return riders;
}

} // namespace

void AttachToPlayer(engine::GameObject* go) {
    // Entries that have gone empty are dropped on each attach, so the list doesn't collect dead
    // references between releases.
    std::erase_if(Riders(), [](const engine::Ref<engine::GameObject>& r) { return !r; });
    Riders().emplace_back(go);
}

void ReleasePlayer() {
    // Riders go first, before the player checks below, so they are destroyed even when there is no
    // player to move.
    for (const engine::Ref<engine::GameObject>& rider : Riders())
        if (rider) engine::Object::Destroy(rider.get());
    Riders().clear();
    const auto controller = shell::GameController::Instance();
    if (!controller || !controller->player) return;
    engine::GameObject* player = controller->player->gameObject();
    player->SetActive(true);
    // Carrying props reparent the player; back under the controller he no longer follows a
    // platform of the course.
    if (player->transform()->parent() && player->transform()->parent() != controller->transform())
        player->transform()->SetParent(controller->transform(), true);
    // The course stands beside the hub, which stays loaded: without its floor the player would fall.
    controller->player->Teleport(shell::home_layout::kPlayerAt);
}

void ResetPrisonProfile(shell::RezuvPrisonProfile& profile) {
    profile.checkPoint = 0;
    profile.weapon = shell::WeaponType::None;
    // The clock keeps its own minutes and seconds in the prefs, so clearing the profile's fields
    // wouldn't touch them.
    if (Fennick_reskin::TimeMap* clock = Fennick_reskin::TimeMap::Registered()) clock->ResetTime();
    // Raised last, so a listener that reads the save already finds checkpoint 0.
    framework::EventManager::Instance().Raise(Fennick_reskin::CheckPointCompleteEvent(0));
}

} // namespace prison
