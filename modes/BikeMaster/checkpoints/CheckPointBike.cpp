/*
 * Handles a rider reaching a checkpoint: it saves progress, flips the flags, pays gold and cups,
 * and shows the ads. OnTriggerEnter filters the touch and ProcessSave does the work in a fixed
 * order, reading the old saved index before SaveState overwrites it. The finish also sets the
 * saved index back to 0, resets the checkpoints and moves the bike to the start. SetInfo rebuilds
 * a checkpoint's state from a saved index.
 */
#include "modes/BikeMaster/checkpoints/CheckPointBike.h"

#include "modes/BikeMaster/BikeMasterController.h"
#include "modes/BikeMaster/bike/PlayerBike.h"
#include "modes/BikeMaster/checkpoints/CheckPointControllerBike.h"

#include "shell/datas/BuildConstants.h"
#include "shell/datas/TrackingEvent.h"
#include "shell/game_event/CheckPointCompleteBikeEvent.h"
#include "shell/manager/AudioManager.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/ui/RatingPanel.h"

#include "framework/ads/AdManager.h"
#include "framework/core/EventManager.h"
#include "framework/tracking/TrackingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

#include <string>

namespace BikeMaster {

void CheckPointBike::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag(shell::BuildConstants::Tags::Player)) return;
    // The state stops a checkpoint from paying twice, and the ID test stops one behind the saved
    // index from pulling progress back.
    if (checkPointState != CheckPointState::none || ID < CheckPointControllerBike::Saved()) return;
    ProcessSave();
    if (const auto ui = shell::UIManager::Instance(); ui && ui->RatingPanel)
        ui->RatingPanel->ShowInfo(shell::GameType::BikeMaster, nullptr);
}

void CheckPointBike::SetInfo(int check_point_completed) {
    // With 3 saved, checkpoints 0 to 3 show green and 4 onwards red; with 0 saved, checkpoint 0
    // still counts as completed.
    const bool completed = ID <= check_point_completed;
    checkPointState = completed ? CheckPointState::completed : CheckPointState::none;
    ShowCompleted(completed);
}

void CheckPointBike::ShowCompleted(bool completed) {
    if (greenFlag) greenFlag->SetActive(completed);
    if (vfxComplete) vfxComplete->SetActive(completed);
    if (redFlag) redFlag->SetActive(!completed);
}

void CheckPointBike::SaveState() {
    checkPointState = CheckPointState::completed;
    CheckPointControllerBike::SetSaved(ID);
    // The profile is written before the event is raised, so listeners see progress already stored.
    if (const auto gm = shell::GameManager::Instance(); gm && gm->PlayerProfile) gm->PlayerProfile->Save();
    shell::CheckPointCompleteBikeEvent e(ID);
    framework::EventManager::Instance().Raise(e);
}

void CheckPointBike::ProcessSave() {
    // Must be read before SaveState, as the cups below are paid on the distance from the old
    // index.
    const int cp = CheckPointControllerBike::Saved();
    if (ID < cp) return;
    const auto controller = BikeMasterController::Instance();
    PlayerBike* bike = controller ? controller->playerBike() : nullptr;
    if (bike) {
        // On at 11 and 17, off at 12 to 16 and from 18 up; below 11 the collider is left as it
        // was.
        if (ID == 11 || ID == 17)
            bike->SetColliderOn(true);
        else if (ID >= 12)
            bike->SetColliderOn(false);
    }
    SaveState();
    ShowCompleted(true);
    if (const auto audio = shell::AudioManager::Instance()) audio->PlaySfx(shell::SoundName::SfxCheckpoint);
    const auto gm = shell::GameManager::Instance();
    if (gm)
        if (engine::GameObject* fx = gm->Pool.InstantiateFxPaperFireworks()) {
            fx->transform()->SetPosition(transform()->position());
            engine::Ref<engine::GameObject> ref(fx);
            // The manager and the effect are both checked again when the two seconds are up, since
            // either may be gone by then.
            engine::Tweens::DelayedCall(2, [ref] {
                if (const auto m = shell::GameManager::Instance(); m && ref)
                    m->Pool.DestroyFxPaperFireworks(ref.get());
            });
        }
    if (controller) controller->ShowBreakAds(kBreakGold);
    CheckPointControllerBike* list = controller ? controller->checkPointControllerBike.get() : nullptr;
    if (list) list->CurrentStageIndex = ID;
    if (ID == kFinish) {
        if (gm) gm->AddGoldFx(kFinishGold);
        // Has to come before SetPositionPlayer, which places the bike by the saved index. The
        // reset also returns this checkpoint to none, so the next lap can complete it.
        CheckPointControllerBike::SetSaved(0);
        if (gm && gm->PlayerProfile) gm->PlayerProfile->Save();
        if (list) {
            list->ResetAllCheckpoints();
            list->SetPositionPlayer();
            list->CurrentStageIndex = 0;
            list->UpdateProgressStage();
        }
    } else if (gm) {
        gm->AddGoldFx(kGold);
    }
    // Skipped checkpoints are paid too: from 3 saved straight to 5 gives 5 * 2 = 10 cups. The
    // finish also uses the old index, not the 0 just saved.
    if (gm) gm->AddCupFx(kCupsPerCheckpoint * (ID - cp));
    if (const auto ads = framework::AdManager::Instance())
        ads->Show(framework::AdsType::Interstitial, nullptr, "check_point_completed");
    if (list) list->UpdateProgressStage();
    // Deaths are tallied per checkpoint, so the count is logged and cleared only when the bike
    // reaches a different one.
    if (bike && bike->currentCheckpointID != ID) {
        engine::Debug::Log("Player died {0} times at checkpoint {1}", bike->deathsAtCurrentCheckpoint,
                           bike->currentCheckpointID);
        bike->deathsAtCurrentCheckpoint = 0;
        bike->currentCheckpointID = ID;
    }
    framework::TrackingManager::TrackEvent("check_point_complete", "check_point",
                                           std::string(shell::EnumName(shell::GameType::BikeMaster)));
}

} // namespace BikeMaster
