/*
 * Reacts to the player's landing by handing the game type and the gold amount to the win panel;
 * other objects and a missing panel are ignored.
 */
#include "modes/skarrow/props/SK_PlatfromFinish.h"

#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/ui/WinPanel.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"

namespace skarrow {

void SK_PlatfromFinish::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag(shell::BuildConstants::Tags::Player)) return;
    const auto ui = shell::UIManager::Instance();
    if (ui && ui->WinPanel) ui->WinPanel->SetInfo(shell::GameType::Skarrow, kGold);
}

// Credits the gold straight to the profile, whereas the collision only passes the amount to the
// panel.
void SK_PlatfromFinish::Win() {
    const auto manager = shell::GameManager::Instance();
    if (manager && manager->PlayerProfile) manager->PlayerProfile->AddGold(kGold);
}

} // namespace skarrow
