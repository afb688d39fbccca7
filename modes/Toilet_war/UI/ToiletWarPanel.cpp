/*
 * Drives the match HUD and passes its buttons on to the shared player and the interface panels.
 * SetInfo opens the panel before it refills the counts and the level, while the Ready and Go
 * methods switch two images so that at most one of them shows. Managers, player and widgets are
 * checked at the point of use, so a call made without them skips that part.
 */
#include "modes/Toilet_war/UI/ToiletWarPanel.h"

#include "modes/Toilet_war/UI/TWScoreboardControl.h"

#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerMove.h"
#include "shell/ui/LeaderBoardPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Toilet_war {
namespace {

shell::Fennick_reskin::Player* SharedPlayer() {
    const auto controller = shell::GameController::Instance();
    return controller ? controller->player.get() : nullptr;
}

} // namespace

ToiletWarPanel* ToiletWarPanel::Current() {
    const auto ui = shell::UIManager::Instance();
    // An empty slot, or one holding another kind of panel, gives null here.
    return ui ? dynamic_cast<ToiletWarPanel*>(ui->ToiletWarPanel.get()) : nullptr;
}

void ToiletWarPanel::SetInfo() {
    Show();
    if (scoreboardControl) scoreboardControl->UpdateData();
    const auto manager = shell::GameManager::Instance();
    // Without a manager or a loaded profile the label reads Level 1.
    const int level =
        manager && manager->PlayerProfile ? manager->PlayerProfile->ToiletWarProfile.currentLevel : 1;
    if (txtLevel) txtLevel->SetText("Level " + std::to_string(level));
}

void ToiletWarPanel::ShowReady() {
    if (Go) Go->SetActive(false);
    if (Ready) Ready->SetActive(true);
}

void ToiletWarPanel::ShowGo() {
    if (Ready) Ready->SetActive(false);
    if (Go) Go->SetActive(true);
}

void ToiletWarPanel::HideReadyGo() {
    if (Ready) Ready->SetActive(false);
    if (Go) Go->SetActive(false);
}

void ToiletWarPanel::Jump() {
    if (auto* player = SharedPlayer(); player && player->playerMove) player->playerMove->Jump();
}

void ToiletWarPanel::Attack() {
    if (auto* player = SharedPlayer()) player->Attack();
}

void ToiletWarPanel::OpenSetting() {
    OnSetting();
}

void ToiletWarPanel::OpenShop() {
    OnShop();
}

void ToiletWarPanel::ShowLeaderBoard() {
    if (const auto ui = shell::UIManager::Instance(); ui && ui->LeaderBoardPanel)
        ui->LeaderBoardPanel->ShowBG();
}

} // namespace Toilet_war
