/*
 * Wires the panel's one button to Win, which hides the panel and moves the shared player; Close
 * only hides it.
 */
#include "shell/player/CanNotSkipPanel.h"

#include "shell/manager/GameController.h"
#include "shell/manager/ModeLinks.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerSfx.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace shell::Fennick_reskin {

void CanNotSkipPanel::Start() {
    if (btnNoTks) btnNoTks->onClick.AddListener(this, [this] { Win(); });
}

void CanNotSkipPanel::SetInfo() {
    if (!isTrigger) Show();
}

void CanNotSkipPanel::Win() {
    PlayPlayerSfx(SoundName::SfxClickButton);
    Hide();
    engine::Vector3 first;
    // Without a known first checkpoint the panel is already closed and the player stays where it
    // died.
    if (!ModeLinks::Prison().FirstCheckPointPosition(first)) return;
    const auto controller = GameController::Instance();
    if (controller && controller->player) controller->player->transform()->SetPosition(first);
}

void CanNotSkipPanel::Close() {
    Hide();
}

} // namespace shell::Fennick_reskin
