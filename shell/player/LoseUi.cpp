/*
 * Opens the prison's lose popup at once, without the shared delay, and restarts the run from it.
 * PlayAgain moves the player, resets it and raises the replay event before Close gives back
 * controls, HUD and time.
 */
#include "shell/player/LoseUi.h"

#include "shell/game_event/ReplayEvent.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/ModeLinks.h"
#include "shell/player/Player.h"
#include "shell/player/RunningMode.h"

#include "framework/ads/AdManager.h"
#include "framework/core/EventManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace shell::Fennick_reskin {

void LoseUi::Start() {
    if (btnPlayAgain) btnPlayAgain->onClick.AddListener(this, [this] { PlayAgain(); });
}

void LoseUi::SetInfo() {
    if (RunningMode() == GameType::None || isTrigger) return;
    isTrigger = true;
    ShowHud(false);
    Show();
    ShowMrec(kMrecPlacement);
}

void LoseUi::PlayAgain() {
    if (RunningMode() != GameType::WuzzleRezuv) return;
    ModeLinks::Prison().SetPositionPlayer();
    Player* player = SharedPlayer();
    const auto manager = GameManager::Instance();
    if (manager && manager->PlayerProfile) {
        if (player) player->SetInfo();
        framework::EventManager::Instance().Raise(
            ReplayEvent(manager->PlayerProfile->RezuvPrisonProfile.checkPoint));
    } else {
        engine::Debug::LogError("PlayerProfile or RezuvPrisonProfile is null");
    }
    Close();
    if (const auto ads = framework::AdManager::Instance()) ads->ShowInterstitialAds(kReplayPlacement);
    // SetInfo chose the weapon after its own ResetBazooKa call; repeating the reset here gives
    // checkpoint 23's empty hands the last word.
    if (player) player->ResetBazooKa();
}

void LoseUi::Close() {
    isTrigger = false;
    if (Player* player = SharedPlayer()) player->Retry();
    Hide();
    ShowHud(true);
    // Refusing a checkpoint skip leads here with the traps still off, so this popup has to arm
    // them.
    ArmTraps(true);
    HideMrec();
    engine::Time::SetTimeScale(1);
}

} // namespace shell::Fennick_reskin
