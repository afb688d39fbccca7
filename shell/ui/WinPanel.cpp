/*
 * Shows the result of a won round and pays its gold, then sends the player on in the mode that was
 * won. SetInfo stores the game type and the gold, and the buttons act on those stored values.
 * Declining pays the plain amount, while the rewarded ad doubles it first; both routes pass
 * through PayAndContinue, which picks the next step by game type.
 */
#include "shell/ui/WinPanel.h"

#include "shell/datas/TrackingEvent.h"
#include "shell/datas/TrackingParamater.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/ModeLinks.h"
#include "shell/manager/UIManager.h"
#include "shell/ui/LeaderBoardPanel.h"
#include "shell/ui/PanelSteps.h"
#include "shell/ui/RatingPanel.h"
#include "shell/ui/SettingPanel.h"

#include "framework/tracking/TrackingManager.h"

#include "engine/ui/Text.h"

namespace shell {
namespace {

using framework::AdsType;

void HideLeaderBoard() {
    if (auto ui = UIManager::Instance(); ui && ui->LeaderBoardPanel) ui->LeaderBoardPanel->Hide();
}

} // namespace

void WinPanel::SetInfo(GameType _gameType, int _AmountGold) {
    gameType = _gameType;
    // With no game running there is nothing to celebrate: the panel stays as it is, though the new
    // type is already stored.
    if (PanelSteps::RunningGameType() == GameType::None) return;
    PanelSteps::PlaySfx(SoundName::SfxWin);
    AmountGold = _AmountGold;
    if (txtWinGold) txtWinGold->SetText("+" + std::to_string(_AmountGold));
    // The doubled amount is only announced here: a win of 50 shows "+50" and "+100" while
    // AmountGold stays 50.
    if (txtX2Reward) txtX2Reward->SetText("+" + std::to_string(2 * AmountGold));
    const int level = PanelSteps::LevelOf(gameType);
    PanelSteps::ShowAd(AdsType::MREC, nullptr, "win");
    auto ui = UIManager::Instance();
    // The rating prompt goes first if it accepts. It is given this panel so that it can call
    // ShowWithCups afterwards; otherwise the panel shows itself right away.
    const bool rating = ui && ui->RatingPanel && ui->RatingPanel->ShowInfo(gameType, this);
    if (!rating) ShowWithCups();
    // Sent whether or not the rating prompt has taken the screen.
    framework::TrackingManager::TrackEvent(TrackingEvent::FINISH_LEVEL, TrackingParamater::LEVEL,
                                           std::to_string(level), TrackingParamater::GAME_TYPE,
                                           std::string(EnumName(gameType)));
}

void WinPanel::ShowWithCups() {
    Show();
    if (auto ui = UIManager::Instance(); ui && ui->LeaderBoardPanel) ui->LeaderBoardPanel->HideBG();
    if (auto gm = GameManager::Instance()) gm->AddCupFx(kWinCups);
}

void WinPanel::XRewardButton() {
    PanelSteps::Click();
    // The doubling waits in AddingMoreGold, the callback for the reward, so pressing the button
    // changes no gold by itself.
    PanelSteps::ShowRewarded(this, &WinPanel::AddingMoreGold, "reward_double");
}

void WinPanel::NoThankButton() {
    PayAndContinue(false);
    PanelSteps::ShowAd(AdsType::Interstitial, nullptr, "win");
    PanelSteps::Click();
    Hide();
    HideLeaderBoard();
    PanelSteps::HideAd(AdsType::MREC);
}

void WinPanel::AddingMoreGold() {
    // The field itself is doubled because PayAndContinue reads the amount from there: 50 becomes
    // 100 before it is paid.
    AmountGold = 2 * AmountGold;
    PayAndContinue(true);
    Hide();
    HideLeaderBoard();
    PanelSteps::HideAd(AdsType::MREC);
}

void WinPanel::OnHome() {
    PanelSteps::Click();
    HideLeaderBoard();
    if (auto ui = UIManager::Instance(); ui && ui->SettingPanel) ui->SettingPanel->OnHome();
    PanelSteps::ShowAd(AdsType::Interstitial, nullptr, "GoHome");
}

// Only Skarrow looks at `doubled`; the other modes pay the amount already stored in AmountGold and
// continue in the same way for both buttons.
void WinPanel::PayAndContinue(bool doubled) {
    const int gold = AmountGold;
    switch (gameType) {
    case GameType::Skarrow:
        if (doubled) { // paid at once; the player stays where the double was earned
            PanelSteps::AddGoldNow(gold);
            return;
        }
        PanelSteps::Pay(gold);
        ModeLinks::Skarrow().SetStage(0);
        ModeLinks::Skarrow().SetPositionPlayer();
        return;
    case GameType::LavaMode:
        PanelSteps::Pay(gold);
        ModeLinks::Lava().DestroyAllEnemy();
        // The next map is chosen in the callback of the unload, not beside it.
        PanelSteps::UnloadScene(PanelSteps::LavaMapName(), [] { ModeLinks::Lava().LMMapRandomSetInfo(); });
        return;
    case GameType::ToiletWar: {
        PanelSteps::Pay(gold);
        // The current scene is named and its unload requested before the next scene is asked for
        // by level.
        PanelSteps::UnloadScene(ModeLinks::ToiletWar().NameCurrentScene());
        PanelSteps::LoadScene(ModeLinks::ToiletWar().GetSceneByLevel());
        return;
    }
    case GameType::ColorRun: {
        auto gm = GameManager::Instance();
        const BlockMode variant = gm ? gm->CurrentBlockMode() : BlockMode::none;
        // Tested before PassLevel and Pay, so a missing manager or variant leaves both progress
        // and gold untouched.
        if (variant == BlockMode::none) return; // no variant running: no gold, no way on
        ModeLinks::ColorRun().PassLevel(variant);
        ModeLinks::ColorRun().RandomMapColorPanelSetInfo(BlockMode::none);
        PanelSteps::Pay(gold);
        return;
    }
    case GameType::HideAndSeek:
        // The scene reload is passed to Pay as its follow-up instead of being called directly.
        PanelSteps::Pay(gold, [] { ModeLinks::HideAndSeek().ReloadScene(); });
        return;
    default:
        return;
    }
}

} // namespace shell
