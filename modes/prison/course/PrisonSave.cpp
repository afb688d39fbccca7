#include "modes/prison/course/PrisonSave.h"

#include "modes/prison/course/TimeMap.h"
#include "modes/prison/events/CheckPointCompleteEvent.h"

#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/profiles/PlayerProfile.h"

#include "framework/core/EventManager.h"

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

void ResetPrisonProfile(shell::RezuvPrisonProfile& profile) {
    profile.checkPoint = 0;
    profile.weapon = shell::WeaponType::None;
    if (Fennick_reskin::TimeMap* clock = Fennick_reskin::TimeMap::Registered()) clock->ResetTime();
    framework::EventManager::Instance().Raise(Fennick_reskin::CheckPointCompleteEvent(0));
}

} // namespace prison
