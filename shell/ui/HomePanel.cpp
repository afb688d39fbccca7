/*
 * Brings the hub back to its starting state and plays the entrance of the mode cards. Start runs
 * once and hands over to SetInfo, which is also the way back from a mode: it clears the mode,
 * resets camera and weapons, restarts music and idle countdown, and shows the screen. A coroutine
 * then waits briefly before the cards are lowered and sent up one after another. The button
 * handlers open their panels through UIManager and do nothing if one is absent.
 */
#include "shell/ui/HomePanel.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/manager/AudioManager.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/player/PlayerAnimator.h"
#include "shell/ui/HomeItem.h"
#include "shell/ui/IdleInterPanel.h"
#include "shell/ui/LeaderBoardPanel.h"
#include "shell/ui/SettingPanel.h"
#include "shell/ui/ShopPanel.h"
#include "shell/ui/StandIn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace shell {
namespace {

void PlayHomeMusic() {
    if (const auto audio = AudioManager::Instance())
        audio->PlayMusic(MusicType::Home, 1, true);
    else
        engine::Debug::LogError("AudioManager.Instance is null");
}

void RestartIdleCountdown() {
    if (const auto ui = UIManager::Instance(); ui && ui->IdleInterPanel) ui->IdleInterPanel->SetInfo();
}

void ResetSharedWeapons() {
    StandInCall("PlayerWeapons.ResetWeapon");
    const auto c = GameController::Instance();
    if (c && c->player && c->player->playerAnimator) c->player->playerAnimator->SetBazoka(WeaponType::None);
}

} // namespace

void HomePanel::Start() {
    PlayHomeMusic();
    // The mode has to be read before SetInfo, which sets it to None.
    const auto controller = GameController::Instance();
    if (!controller || controller->GameType != GameType::RozaRoviZiZav) RestartIdleCountdown();
    SetInfo();
}

void HomePanel::SetInfo() {
    if (const auto controller = GameController::Instance()) controller->GameType = GameType::None;
    if (const auto rig = FollowPlayer::Instance()) rig->ResetCam();
    ResetSharedWeapons();
    PlayHomeMusic();
    RestartIdleCountdown();
    const auto manager = GameManager::Instance();
    // Without a GameManager the platform counts as not iOS, so both objects are shown.
    const bool ios = manager && manager->GameConfig.IsIos;
    if (_groupObject) _groupObject->SetActive(!ios);
    if (_shopObject) _shopObject->SetActive(!ios);
    Show();
    // If SetInfo runs twice in quick succession, the later pass stops the cards' moves and lowers
    // them again, so rises do not pile up.
    StartCoroutine(PlayCards());
}

void HomePanel::OnShop() {
    if (const auto ui = UIManager::Instance(); ui && ui->ShopPanel) ui->ShopPanel->SetInfo();
}

void HomePanel::OnSetting() {
    if (const auto ui = UIManager::Instance(); ui && ui->SettingPanel) ui->SettingPanel->SetInfo();
}

void HomePanel::OnLeaderBoard() {
    if (const auto ui = UIManager::Instance(); ui && ui->LeaderBoardPanel) ui->LeaderBoardPanel->ShowBG();
}

engine::IEnumerator HomePanel::PlayCards() {
    co_await engine::WaitForSeconds(kCardsDelay);
    PlayCardAnimations();
}

// Lowers all cards first, so that none waits at its rest height for its turn. Delays add up along
// the list: three cards with 0.1 each start at 0.1, 0.2 and 0.3 seconds. An empty slot adds no
// delay.
void HomePanel::PlayCardAnimations() {
    for (const engine::Ref<HomeItem>& item : _homeItems)
        if (item) item->PrepareForAnimation();
    float delay = 0;
    for (const engine::Ref<HomeItem>& item : _homeItems) {
        if (!item) continue;
        const HomeInfo* info = InfoOf(*item);
        delay += info ? info->animationDelay : 0.1f;
        item->PlayAppearAnimation(delay, info ? info->animationDuration : 0.3f);
    }
}

// Matches by the card object, not by its GameType. A card without an entry gets null, and the
// caller then uses 0.1 and 0.3, the defaults of HomeInfo.
const HomeInfo* HomePanel::InfoOf(const HomeItem& item) const {
    for (const auto& [type, info] : _homeInfos)
        if (info.homeItem.get() == &item) return &info;
    return nullptr;
}

} // namespace shell
