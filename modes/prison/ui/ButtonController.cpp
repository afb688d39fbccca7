/*
 * Switches the course HUD's buttons and icons and passes presses on to the player or a panel.
 * Update derives eight of the objects from the player's state, so a change made to them elsewhere
 * lasts only until the next Update. The ladder and laundry box buttons are left out of it and
 * follow their own Show methods. _player comes from the game controller, and the handlers that
 * need it do nothing while it is null.
 */
#include "modes/prison/ui/ButtonController.h"

#include "modes/prison/PrisonManagers.h"
#include "modes/prison/ui/PausePopups.h"

#include "shell/manager/GameController.h"
#include "shell/manager/UIManager.h"
#include "shell/player/BtnBooster.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerMove.h"
#include "shell/ui/LeaderBoardPanel.h"
#include "shell/ui/ShopPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace prison::Fennick_reskin {
namespace {

using shell::WeaponType;

// SetActive is called only on a change, because Update comes through here eight times per frame.
void Shown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}

} // namespace

void ButtonController::Start() {
    Shown(BtnPickLadder, false);
    Shown(BtnDropLadder, false);
    Shown(BtnOpenBoxLaundryRoom, false);
    if (const auto controller = shell::GameController::Instance()) _player = controller->player;
}

void ButtonController::Update() {
    // This repeats the lookup from Start for a controller or player that was not there yet; until
    // one is found the HUD objects stay as they are.
    if (!_player) {
        const auto controller = shell::GameController::Instance();
        if (!controller || !controller->player) return;
        _player = controller->player;
    }
    const WeaponType weapon = _player->WeaponType;
    const bool robot = weapon == WeaponType::Robot;
    // The list can be empty or hold a null first entry, so both are tested before the flag is
    // read.
    const bool jetpackInUse = !btnBoosters.empty() && btnBoosters[0] && btnBoosters[0]->use;
    Shown(btnJetPack, jetpackInUse && !robot);
    Shown(btJump, !robot);
    Shown(btnBazoka, weapon == WeaponType::BazookaFruit);
    Shown(iconKey, _player->PickUpItemType == shell::Fennick_reskin::PickUpItemType::Key);
    Shown(iconWeapon, weapon == WeaponType::Spoon);
    Shown(iconPickAxe, weapon == WeaponType::Pickaxe);
    // The center object serves three weapons, so BazookaRoket shows it without btnBazoka. Robot
    // shows it too, while the jump button and both jetpack objects are hidden.
    Shown(center, weapon == WeaponType::BazookaFruit || weapon == WeaponType::BazookaRoket || robot);
    Shown(btnBossterJetPack, !robot);
}

void ButtonController::Reset() {
    for (const engine::Ref<shell::Fennick_reskin::BtnBooster>& b : btnBoosters)
        if (b) b->SetInfo();
    // Update shows the button again if the first booster is still in use.
    Shown(btnJetPack, false);
}

shell::Fennick_reskin::BtnBooster* ButtonController::btShield() const {
    if (btnBoosters.size() < 2 || !btnBoosters[1]) {
        engine::Debug::LogError("ButtonController {0}: btnBoosters[1] (the shield) is not set",
                                gameObject()->name);
        return nullptr;
    }
    return btnBoosters[1].get();
}

void ButtonController::Jump() {
    if (_player && _player->playerMove) _player->playerMove->Jump();
}

void ButtonController::Shop() {
    // This only hides the shell's button controller and opens no panel; the shop panel is opened
    // by SkinShop.
    if (const auto ui = shell::UIManager::Instance(); ui && ui->buttonController)
        ui->buttonController->Hide();
}

void ButtonController::SkinShop() {
    if (const auto ui = shell::UIManager::Instance(); ui && ui->ShopPanel) ui->ShopPanel->SetInfo();
}

void ButtonController::ShowLeaderBoard() {
    if (const auto ui = shell::UIManager::Instance(); ui && ui->LeaderBoardPanel)
        ui->LeaderBoardPanel->ShowBG();
}

void ButtonController::Setting() {
    // Unqualified, this is the UIManager of the course's namespace, not the shell's one used by
    // the handlers above.
    if (const auto ui = UIManager::Instance(); ui && ui->SettingSoundUi) ui->SettingSoundUi->SetInfo();
}

void ButtonController::ShowPickLadderButton(bool show) {
    Shown(BtnPickLadder, show);
}

void ButtonController::ShowDropLadderButton(bool show) {
    Shown(BtnDropLadder, show);
}

void ButtonController::OnPickLadderButtonPressed() {
    if (!_player) return;
    // The ladder is read from the player's carriedLadder, so that must already name it when the
    // button is pressed.
    _player->PickUpLadder(_player->carriedLadder.get());
    ShowPickLadderButton(false);
    ShowDropLadderButton(true);
}

void ButtonController::OnDropLadder() {
    if (!_player) return;
    _player->PlaceLadder(_player->carriedLadder.get());
    // The pick button is not brought back here; it waits for the next ShowPickLadderButton(true).
    ShowDropLadderButton(false);
}

void ButtonController::ShowOpenBoxLaundryRoom(bool show, engine::GameObject* boxPickAxe) {
    Shown(BtnOpenBoxLaundryRoom, show);
    // Hiding forgets the box whatever was passed, so a late press finds none and does nothing.
    _boxPickAxe = show ? boxPickAxe : nullptr;
}

void ButtonController::OnOpenBoxLaundryRoom() {
    if (_boxPickAxe && _player) _player->OpenBoxLaundryRoom(_boxPickAxe.get());
}

void ButtonController::ActiveRaycast(bool active) {
    Shown(mainRaycast, active);
}

} // namespace prison::Fennick_reskin
