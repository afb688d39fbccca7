/*
 * Offers the next checkpoint for an ad: SetInfo opens the popup through the shared delay, Skip
 * moves the player once the ad pays, and Nothank hands over to the lose popup. Both ways out pass
 * through Close, which clears the flag that OpenLater tests and lets the player move again.
 */
#include "shell/player/CheckPointSkipUi.h"

#include "shell/datas/TrackingEvent.h"
#include "shell/datas/TrackingParamater.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/ModeLinks.h"
#include "shell/manager/UIManager.h"
#include "shell/player/LoseUi.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerAnimator.h"

#include "framework/tracking/TrackingManager.h"

#include <string>

namespace shell::Fennick_reskin {

void CheckPointSkipUi::SetInfo() {
    // Traps go off at once, before the delay ends, and only if this call starts the opening.
    if (OpenLater(kPlacement)) ArmTraps(false);
}

void CheckPointSkipUi::Skip() {
    ShowRewarded(kPlacement, [this] {
        TeleNextCheckPoint();
        Player* player = SharedPlayer();
        if (player && player->playerAnimator) player->playerAnimator->SetIDle();
        ShowHud(true);
        ArmTraps(true);
        // The checkpoint reached by the skip, saved by the move.
        const auto manager = GameManager::Instance();
        const int checkPoint =
            manager && manager->PlayerProfile ? manager->PlayerProfile->RezuvPrisonProfile.checkPoint : 0;
        framework::TrackingManager::TrackEvent(TrackingEvent::SKIP, TrackingParamater::GAME_TYPE,
                                               std::string(EnumName(GameType::WuzzleRezuv)),
                                               TrackingParamater::LEVEL, std::to_string(checkPoint));
        Close();
    });
}

void CheckPointSkipUi::TeleNextCheckPoint() {
    ModeLinks::Prison().NextCheckPoint();
}

void CheckPointSkipUi::Nothank() {
    Close();
    // Close has just shown the HUD and hidden the MREC; the lose popup sets both for itself
    // afterwards.
    if (const auto ui = UIManager::Instance(); ui && ui->loseUi) ui->loseUi->SetInfo();
}

void CheckPointSkipUi::Close() {
    isTrigger = false;
    if (Player* player = SharedPlayer()) player->Retry();
    Hide();
    ShowHud(true);
    HideMrec();
}

} // namespace shell::Fennick_reskin
