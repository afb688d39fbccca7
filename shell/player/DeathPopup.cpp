/*
 * Runs the delayed opening of the death popups and wraps the calls they share to the prison HUD,
 * the trap flag and the ads. isTrigger guards the opening: OpenLater sets it, and the popup's own
 * closing code has to clear it before the popup can open again.
 */
#include "shell/player/DeathPopup.h"

#include "shell/manager/GameController.h"
#include "shell/manager/ModeLinks.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerHealth.h"
#include "shell/player/RunningMode.h"

#include "framework/ads/AdManager.h"

#include "engine/tween/Tweens.h"

namespace shell::Fennick_reskin {

bool DeathPopup::OpenLater(std::string mrecPlacement) {
    if (isTrigger) return false;
    // Set before the delay, so a second request within the 2 s is refused instead of queuing
    // another opening.
    isTrigger = true;
    ShowHud(false);
    const engine::Ref<DeathPopup> self(this);
    engine::Tweens::DelayedCall(kOpenDelay, [self, mrecPlacement] {
        if (!self) return;
        if (RunningMode() == GameType::None) {
            // Nothing shows: the popup must be able to open again.
            self->isTrigger = false;
            return;
        }
        self->Show();
        ShowMrec(mrecPlacement);
    }).SetLink(this);
    // True means that the opening is scheduled; the mode check after the delay can still cancel
    // it.
    return true;
}

Player* DeathPopup::SharedPlayer() {
    const auto controller = GameController::Instance();
    return controller ? controller->player.get() : nullptr;
}

void DeathPopup::ShowHud(bool shown) {
    if (shown)
        ModeLinks::Prison().ButtonControllerShow();
    else
        ModeLinks::Prison().ButtonControllerClose();
}

void DeathPopup::ArmTraps(bool armed) {
    if (Player* player = SharedPlayer(); player && player->playerHealth)
        player->playerHealth->isTrigger = armed;
}

void DeathPopup::ShowMrec(const std::string& placement) {
    if (const auto ads = framework::AdManager::Instance()) ads->Show(framework::AdsType::MREC, {}, placement);
}

void DeathPopup::HideMrec() {
    if (const auto ads = framework::AdManager::Instance()) ads->Hide(framework::AdsType::MREC);
}

void DeathPopup::ShowRewarded(const std::string& placement, std::function<void()> onReward) {
    const auto ads = framework::AdManager::Instance();
    if (!ads) return;
    const engine::Ref<DeathPopup> self(this);
    ads->Show(
        framework::AdsType::Rewarded,
        [self, onReward = std::move(onReward)] {
            // The reward callback may capture the popup's plain this, as the checkpoint skip does,
            // so it must not run once the popup is gone.
            if (self) onReward();
        },
        placement);
}

} // namespace shell::Fennick_reskin
