/*
 * Handles the two things a home card does: launching its mode when tapped, and rising into place
 * when the home screen comes back. OnSelect checks for the UIManager, lets LaunchMode choose
 * between a direct scene load and a mode's own panel, then runs steps shared by all modes. For the
 * rise, the height the card was built at is recorded once, PrepareForAnimation drops the card
 * below it and PlayAppearAnimation tweens it back. HomePanel calls those two in that order.
 */
#include "shell/ui/HomeItem.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/datas/BuildConstants.h"
#include "shell/datas/TrackingEvent.h"
#include "shell/datas/TrackingParamater.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/ModeLinks.h"
#include "shell/manager/UIManager.h"
#include "shell/player/PlayerMove.h"
#include "shell/ui/BarPanel.h"
#include "shell/ui/CommingSoonPanel.h"
#include "shell/ui/HomePanel.h"
#include "shell/ui/IdleInterPanel.h"
#include "shell/ui/LoadingInGame.h"
#include "shell/ui/RatingPanel.h"

#include "framework/ads/AdManager.h"
#include "framework/tracking/TrackingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace shell {
namespace {

// Additive loading puts the mode's scene beside those already loaded. Without a loading screen
// nothing is loaded.
void Load(UIManager& ui, int sceneIndex) {
    if (ui.LoadingInGame) ui.LoadingInGame->LoadScene(sceneIndex, {}, engine::LoadSceneMode::Additive);
}

// Sets up the bar, joystick, camera and mode panels before the load is requested. OnSelect kills
// the rating panel's tween before it gets here, so that kill cannot stop the countdown started at
// the end.
void EnterHaven(UIManager& ui) {
    if (ui.BarPanel) ui.BarPanel->Hide();
    if (ui.BarRezuvHavenPanel) ui.BarRezuvHavenPanel->Show();
    if (const auto c = GameController::Instance(); c && c->player && c->player->playerMove)
        c->player->playerMove->useJoystick = true;
    if (const auto rig = FollowPlayer::Instance()) rig->ResetCamType();
    ModeLinks::RezuvHaven().ShowMoveAndSelect();
    ModeLinks::RezuvHaven().IGRezuvHavenPanelSetInfo();
    Load(ui, BuildConstants::Scenes::RezuvHaven);
    if (ui.RatingPanel) ui.RatingPanel->CountDownShowRate();
}

// Requests no scene itself; the chase mode's monster panel takes over from here. BotHolder is
// switched on before that panel is filled.
void OpenChaseRoster(UIManager& ui) {
    if (ui.HomePanel) ui.HomePanel->Hide();
    if (const auto controller = GameController::Instance(); controller && controller->BotHolder)
        controller->BotHolder->SetActive(true);
    ModeLinks::Chase().ChaseModeMonsterPanelSetInfo();
}

} // namespace

void HomeItem::Awake() {
    KeepRest();
}

// The first call wins, because later ones may find the card lowered or in mid-rise. Awake and both
// animation methods call it, so the height is known even if a card is animated before its Awake.
// Without a RectTransform the height stays 0.
void HomeItem::KeepRest() {
    if (restKnown_) return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) restY_ = rect->anchoredPosition().y;
    restKnown_ = true;
}

void HomeItem::PrepareForAnimation() {
    KeepRest();
    // Must precede the move, or a rise still running would overwrite the lowered position.
    engine::KillTweens(transform());
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    // A rest height of 40 puts the card at -60; x is kept.
    rect->SetAnchoredPosition({rect->anchoredPosition().x, restY_ - kRiseDistance});
}

// Always to the rest height, so a rise cut short by another one cannot leave the card lower.
void HomeItem::PlayAppearAnimation(float delay, float duration) {
    KeepRest();
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    // Until the delay has passed the card stays where PrepareForAnimation left it.
    engine::TweenAnchorPosY(rect, restY_, duration).SetDelay(delay).SetEase(engine::Ease::OutBack);
}

void HomeItem::CommingSoon() {
    if (const auto ui = UIManager::Instance(); ui && ui->CommingSoonPanel) ui->CommingSoonPanel->Show();
}

void HomeItem::OnSelect() {
    const engine::Ref<UIManager> ui = UIManager::Instance();
    if (!ui) {
        engine::Debug::LogError("UIManager.Instance is null");
        return;
    }
    if (ui->RatingPanel) ui->RatingPanel->tweneer.Kill();
    LaunchMode(_homeInfo.gameType);
    if (ui->IdleInterPanel) ui->IdleInterPanel->Close();
    if (ui->HomePanel) ui->HomePanel->Hide();
    ModeLinks::RezuvHaven().ActiveFalseAllWing();
    if (const auto ads = framework::AdManager::Instance())
        ads->Show(framework::AdsType::Interstitial, {}, kPlacement);
    const auto manager = GameManager::Instance();
    // Without a manager or a profile the event reports level 0.
    const int level =
        manager && manager->PlayerProfile ? manager->PlayerProfile->GetLevel(_homeInfo.gameType) : 0;
    framework::TrackingManager::TrackEvent(TrackingEvent::GAME_SELECT, TrackingParamater::GAME_TYPE,
                                           std::string(EnumName(_homeInfo.gameType)),
                                           TrackingParamater::LEVEL, std::to_string(level));
}

// Needs a live UIManager, which OnSelect has checked. Cases that call Load go straight to a fixed
// scene, ToiletWar picks its scene by level, and the rest open a panel or set up the hub first.
void HomeItem::LaunchMode(GameType type) {
    UIManager& ui = *UIManager::Instance();
    switch (type) {
    case GameType::Skarrow:
        return Load(ui, BuildConstants::Scenes::Skarrow);
    case GameType::LavaMode:
        return ModeLinks::Lava().LMMapRandomSetInfo();
    case GameType::WuzzleRezuv:
        return Load(ui, BuildConstants::Scenes::RezuvPrison);
    case GameType::RezuvHaven:
        return EnterHaven(ui);
    case GameType::ToiletWar:
        if (ui.LoadingInGame)
            ui.LoadingInGame->LoadScene(ModeLinks::ToiletWar().GetSceneByLevel(), {},
                                        engine::LoadSceneMode::Additive);
        return;
    case GameType::ColorRun:
        return ModeLinks::ColorRun().RandomMapColorPanelSetInfo(BlockMode::none);
    case GameType::HideAndSeek:
        return Load(ui, BuildConstants::Scenes::HideAndSeek);
    case GameType::BikeMaster:
        return Load(ui, BuildConstants::Scenes::BikeMaster);
    case GameType::RozaRoviZiZav:
        return OpenChaseRoster(ui);
    case GameType::None:
        return;
    }
}

} // namespace shell
