/*
 * Opens the shared lose screen for one mode and turns its buttons into that mode's own restart,
 * skip or exit. SetInfo stores the mode in gameType, and the retry and skip handlers and the
 * delayed ad routine read it back from there. Retry, and skip in the modes it handles, end in
 * Close, which hides the panel and takes its MREC down. Home goes through SettingPanel::OnHome
 * instead, which does that hiding itself.
 */
#include "shell/ui/LosePanel.h"

#include "shell/datas/TrackingEvent.h"
#include "shell/datas/TrackingParamater.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/ModeLinks.h"
#include "shell/manager/UIManager.h"
#include "shell/ui/PanelSteps.h"
#include "shell/ui/SettingPanel.h"

#include "framework/tracking/TrackingManager.h"

#include "engine/core/GameObject.h"

namespace shell {

using framework::AdsType;

void LosePanel::SetInfo(GameType _gameType) {
    gameType = _gameType;
    // The mode is already stored at this point, so gameType changes even when no mode is running
    // and nothing is shown.
    if (PanelSteps::RunningGameType() == GameType::None) return;
    if (btnSkip) btnSkip->SetActive(gameType == GameType::Skarrow);
    Show();
    ModeLinks::ColorRun().HideColorBlockRunPanel();
    StartCoroutine(AdAfterLoss());
    PanelSteps::ShowAd(AdsType::MREC, nullptr, "lose");
}

engine::IEnumerator LosePanel::AdAfterLoss() {
    co_await engine::WaitForSeconds(kAdDelay);
    // The level and the mode are read after the wait, so the event reports them as they stand
    // then, not as they were when the panel opened.
    const int level = PanelSteps::LevelOf(gameType);
    PanelSteps::ShowAd(AdsType::Interstitial, nullptr, "lose");
    framework::TrackingManager::TrackEvent(TrackingEvent::LOSE_LEVEL, TrackingParamater::LEVEL,
                                           std::to_string(level), TrackingParamater::GAME_TYPE,
                                           std::string(EnumName(gameType)));
}

void LosePanel::RetryButton() {
    switch (gameType) {
    case GameType::Skarrow:
        ModeLinks::Skarrow().SetCountDie(0);
        ModeLinks::Skarrow().Restart();
        break;
    case GameType::LavaMode:
        ModeLinks::Lava().DestroyAllEnemy();
        // The name comes from the saved level: level 3 reloads LM_Map_3.
        PanelSteps::ReloadScene(PanelSteps::LavaMapName());
        break;
    case GameType::ToiletWar:
        PanelSteps::ReloadScene(ModeLinks::ToiletWar().GetSceneByLevel());
        break;
    case GameType::ColorRun: {
        auto gm = GameManager::Instance();
        // Without a GameManager the variant is none: nothing restarts, but the panel still closes.
        const BlockMode variant = gm ? gm->CurrentBlockMode() : BlockMode::none;
        if (variant != BlockMode::none) ModeLinks::ColorRun().RestartLevel(variant);
        break;
    }
    case GameType::HideAndSeek:
        ModeLinks::HideAndSeek().ReloadScene();
        break;
    default:
        break;
    }
    Close();
}

void LosePanel::SkipButton() {
    switch (gameType) {
    case GameType::Skarrow:
        ModeLinks::Skarrow().SetCountDie(0);
        ModeLinks::Skarrow().SkipToNextCheckpoint();
        break;
    case GameType::None:
    case GameType::WuzzleRezuv:
    case GameType::ColorRun:
        break;
    case GameType::LavaMode:
        ModeLinks::Lava().DestroyAllEnemy();
        // The follow-up waits in the unload's callback so that it runs once the old map is out, or
        // at once if that map was not loaded.
        PanelSteps::UnloadScene(PanelSteps::LavaMapName(), [] { ModeLinks::Lava().LMMapRandomSetInfo(); });
        break;
    default:
        return; // no skip in these modes: the panel stays
    }
    Close();
}

void LosePanel::SettingButton() {
    PanelSteps::Click();
    if (auto ui = UIManager::Instance(); ui && ui->SettingPanel) ui->SettingPanel->OnHome();
    PanelSteps::ShowAd(AdsType::Interstitial, nullptr, "GoHome");
    // The player object is shared with the hub, so these flags would otherwise follow it out of
    // the lost round.
    if (auto gc = GameController::Instance(); gc && gc->player) {
        gc->player->isDie = false;
        gc->player->isCannotMove = false;
    }
}

void LosePanel::Close() {
    PanelSteps::Click();
    Hide();
    PanelSteps::HideAd(AdsType::MREC);
}

} // namespace shell
