/*
 * Turns presses on two held buttons into start and end calls on the player's jetpack. Each handler
 * looks the jetpack up again, so a press and its release both act on whichever player is current
 * at that moment.
 */
#include "shell/ui/BtnJetpackUp.h"

#include "shell/manager/GameController.h"
#include "shell/player/PlayerJetpack.h"
#include "shell/player/PlayerSfx.h"

namespace shell {
namespace {

// Gives null when the controller, player or jetpack is absent; callers then do nothing. The
// pointer is not owned and is used within the handler only.
Fennick_reskin::PlayerJetpack* Jetpack() {
    const auto controller = GameController::Instance();
    return controller && controller->player ? controller->player->playerJetpack.get() : nullptr;
}

} // namespace

void BtnJetpackUp::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    // The click sounds on the press even without a jetpack; the release is silent.
    Fennick_reskin::PlayPlayerSfx(SoundName::SfxClickButton);
    if (auto* jetpack = Jetpack()) jetpack->OnMoveUpHoldStart();
}

void BtnJetpackUp::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    if (auto* jetpack = Jetpack()) jetpack->OnMoveUpHoldEnd();
}

void BtnJetpackDown::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    Fennick_reskin::PlayPlayerSfx(SoundName::SfxClickButton);
    if (auto* jetpack = Jetpack()) jetpack->OnMoveDownHoldStart();
}

void BtnJetpackDown::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    if (auto* jetpack = Jetpack()) jetpack->OnMoveDownHoldEnd();
}

} // namespace shell
