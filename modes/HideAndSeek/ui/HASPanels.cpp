/*
 * Drives the Hide and Seek HUD parts: the tutorial hand, the cool-down fill, the two move HUDs and
 * the popups that close a round. The static Get methods look a panel up on the UIManager at each
 * call, and a panel that is not there simply drops its part of the work. A popup's SetInfo takes
 * the place of the player's HUD, stops the joystick and starts a timer; Close gives the joystick
 * back and passes the result to the shared win or lose panel.
 */
#include "modes/HideAndSeek/ui/HASPanels.h"

#include "modes/HideAndSeek/HASMapSetUp.h"
#include "modes/HideAndSeek/HideAndSeekController.h"
#include "modes/HideAndSeek/player/PlayerChangeModel.h"
#include "modes/HideAndSeek/HASReach.h"

#include "shell/manager/GameController.h"
#include "shell/manager/UIManager.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerAnimator.h"
#include "shell/player/PlayerMove.h"
#include "shell/ui/LeaderBoardPanel.h"
#include "shell/ui/LosePanel.h"
#include "shell/ui/SettingPanel.h"
#include "shell/ui/ShopPanel.h"
#include "shell/ui/WinPanel.h"

#include "framework/ads/AdManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace HideAndSeek {
namespace {

constexpr float kTutorialIn = 1, kTutorialOut = 0.5f;
constexpr int kWinGold = 100;

// Reads the UIManager member that the pointer-to-member names and casts it to the wanted panel.
// The result is null without a UIManager, for an empty field or for a panel of another type, so
// callers must test it.
template <class Panel> Panel* Field(engine::Ref<framework::BaseUI> shell::UIManager::*field) {
    const auto ui = shell::UIManager::Instance();
    return ui ? dynamic_cast<Panel*>((ui.get()->*field).get()) : nullptr;
}

shell::Fennick_reskin::PlayerMove* Move() {
    const auto controller = shell::GameController::Instance();
    return controller && controller->player ? controller->player->playerMove.get() : nullptr;
}

void SetJoystick(bool on) {
    if (auto* move = Move()) move->useJoystick = on;
}

} // namespace

// --- small parts

void AnimTutorial::OnEnable() {
    // A hand switched off in mid-shrink still has closing_ set, which would make the next Close
    // return at once, so an enable starts from a cleared flag and scale zero.
    closing_ = false;
    engine::KillTweens(transform());
    transform()->SetLocalScale({0, 0, 0});
    engine::TweenScale(transform(), 1, kTutorialIn);
}

void AnimTutorial::Close() {
    // The flag lets only the first call start the 0.5 s shrink; restarting the tween every frame
    // would keep it from finishing. The object is switched off in the completion callback, or the
    // shrink would not be seen.
    if (closing_ || !gameObject()->activeSelf()) return;
    closing_ = true;
    engine::KillTweens(transform());
    engine::TweenScale(transform(), 0, kTutorialOut).OnComplete([this] {
        closing_ = false;
        gameObject()->SetActive(false);
    });
}

void TimeCountDown::OnEnable() {
    currentTime = 0;
    if (img) img->SetFillAmount(0);
}

void TimeCountDown::Update() {
    if (currentTime >= static_cast<float>(timeCountdown)) return;
    // With timeCountdown 3, a frame of 0.02 s takes 2.99 to 3.01; the fill becomes about 1.003 and
    // the object hides in that same frame. OnEnable zeroes the time, so showing the object again
    // restarts the count.
    currentTime += engine::Time::deltaTime();
    const float fill = timeCountdown > 0 ? currentTime / static_cast<float>(timeCountdown) : 1;
    if (img) img->SetFillAmount(fill);
    if (fill >= 1) gameObject()->SetActive(false);
}

// --- move HUDs

void HASMoveUi::UpdateText() {
    const HASMapSetUp* setUp = SetUp();
    const std::size_t seekers = setUp ? setUp->listSeeker.size() : 0;
    const std::size_t hiders = setUp ? setUp->listHidder.size() : 0;
    if (txtNumberSeeker) txtNumberSeeker->SetText(std::to_string(seekers));
    if (txtNumberHidder) txtNumberHidder->SetText(std::to_string(hiders));
}

void HASMoveUi::SetBoardName(const std::string& hidderName, const std::string& seekerName) {
    SetShown(boardName, true);
    if (txtNameHidder) txtNameHidder->SetText(hidderName);
    if (txtNameSeeker) txtNameSeeker->SetText(seekerName);
    engine::DelayedCall::After(
        this, kBoardSeconds, [this] { SetShown(boardName, false); }, true);
}

bool HASMoveUi::IsLive() const {
    return isActiveAndEnabled() && IsVisible();
}

void HASMoveUi::OnHome() {
    if (const auto ui = shell::UIManager::Instance(); ui && ui->SettingPanel) ui->SettingPanel->Show();
    HideInfo();
}

void HASMoveUi::ShowLeaderBoard() {
    if (const auto ui = shell::UIManager::Instance(); ui && ui->LeaderBoardPanel)
        ui->LeaderBoardPanel->ShowBG();
}

void HASMoveUi::OpenShop() {
    if (const auto ui = shell::UIManager::Instance(); ui && ui->ShopPanel) ui->ShopPanel->SetInfo();
}

HidderMoveUi* HidderMoveUi::Get() {
    return Field<HidderMoveUi>(&shell::UIManager::hidderMoveUi);
}

void HidderMoveUi::ActiveItem() {
    SetShown(btnChangeModelOff, true);
    if (PlayerChangeModel* part = PlayerChangeModel::Shared()) part->ActivateItemWithEnum();
    engine::DelayedCall::After(this, kMorphSeconds, [this] { SetShown(btnMorph, true); });
}

void HidderMoveUi::JumpHidder() {
    if (auto* move = Move()) move->Jump();
}

SeekerMoveUi* SeekerMoveUi::Get() {
    return Field<SeekerMoveUi>(&shell::UIManager::seekerMoveUi);
}

void SeekerMoveUi::Attack() {
    const auto controller = shell::GameController::Instance();
    if (controller && controller->player && controller->player->playerAnimator)
        controller->player->playerAnimator->HideAndSeekAttack();
}

void SeekerMoveUi::JumpSeeker() {
    // Unlike the hider, the seeker can jump only in StartGame; without a map set-up the press is
    // ignored.
    const HASMapSetUp* setUp = SetUp();
    if (!setUp || setUp->hideAndSeekState != HideAndSeekState::StartGame) return;
    if (auto* move = Move()) move->Jump();
}

// --- result popups

HidderWinUi* HidderWinUi::Get() {
    return Field<HidderWinUi>(&shell::UIManager::hidderWinUi);
}
SeekerWinUi* SeekerWinUi::Get() {
    return Field<SeekerWinUi>(&shell::UIManager::seekerWinUi);
}

void HASWinUi::SetInfo() {
    if (Role() == HASPlayerType::hidder) {
        if (HidderMoveUi* h = HidderMoveUi::Get()) h->HideInfo();
    } else if (SeekerMoveUi* s = SeekerMoveUi::Get()) {
        s->HideInfo();
    }
    Show();
    // A second SetInfo before the close drops the pending timer first, so the popup stays for a
    // full 3 s from the last call.
    engine::DelayedCall::Kill(closeCall_);
    closeCall_ = engine::DelayedCall::After(
        this, kCloseSeconds, [this] { Close(); }, true);
    SetJoystick(false);
    if (const auto ads = framework::AdManager::Instance())
        ads->Show(framework::AdsType::MREC, {}, kMrecPlacement);
}

void HASWinUi::Close() {
    Hide();
    if (const auto ads = framework::AdManager::Instance()) ads->Hide(framework::AdsType::MREC);
    SetJoystick(true);
    // After the way home there is no round to end.
    if (!SetUp()) return;
    const auto ui = shell::UIManager::Instance();
    if (!ui) return;
    // The role is compared with the side this popup stands for: on HidderWinUi a hider gets the
    // win panel with 100 gold and a seeker gets the lose panel; SeekerWinUi gives the reverse.
    if (PlayerWins(Role())) {
        if (ui->WinPanel) ui->WinPanel->SetInfo(shell::GameType::HideAndSeek, kWinGold);
    } else if (ui->LosePanel) {
        ui->LosePanel->SetInfo(shell::GameType::HideAndSeek);
    }
}

} // namespace HideAndSeek
