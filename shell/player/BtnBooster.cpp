/*
 * Runs a booster button from click to expiry. A click asks for a rewarded ad, its callback
 * activates the booster, and SwitchOn sets the use flag, raises the on event and starts the
 * countdown. OnCompleted clears the flag and raises the off event, either when the countdown
 * completes or when the button is disabled. Other code can start a timed booster without an ad
 * through UseBoosterForTime or RepleaceRevive.
 */
#include "shell/player/BtnBooster.h"

#include "shell/datas/TrackingEvent.h"
#include "shell/datas/TrackingParamater.h"
#include "shell/manager/GameManager.h"
#include "shell/player/PlayerBooster.h"
#include "shell/player/PlayerSfx.h"
#include "shell/player/RunningMode.h"
#include "shell/ui/TimeCD.h"

#include "framework/ads/AdManager.h"
#include "framework/core/EventManager.h"
#include "framework/tracking/TrackingManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace shell::Fennick_reskin {
namespace {

void Raise(Fennick_reskin::BoosterType type, bool use) {
    BoosterEvent e(type, use);
    framework::EventManager::Instance().Raise(e);
}

} // namespace

TimeCD* BtnBooster::TimeCountDown() const {
    return timeCountDown.get();
}

void BtnBooster::Awake() {
    if (timeCountDown) timeCountDown->completed.AddListener(this, [this] { OnCompleted(); });
}

void BtnBooster::Start() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener(this, [this] { OnUse(); });
}

// Disabling the button ends its booster through the same path as an expired countdown, and the off
// event goes out even if the booster was not running.
void BtnBooster::OnDisable() {
    OnCompleted();
}

void BtnBooster::OnUse() {
    PlayPlayerSfx(SoundName::SfxClickButton);
    CheckBooster();
}

void BtnBooster::CheckBooster() {
    // While the booster runs, further clicks are ignored, so no second ad is requested.
    if (use) return;
    const auto ads = framework::AdManager::Instance();
    if (!ads) return;
    // The ad can finish after the button is gone, so the callback holds a Ref and tests it before
    // activating.
    const engine::Ref<BtnBooster> self(this);
    ads->Show(
        framework::AdsType::Rewarded,
        [self] {
            if (self) self->Activate();
        },
        "");
}

void BtnBooster::SwitchOn(float seconds) {
    use = true;
    Raise(BoosterType, true);
    if (timeCountDown) timeCountDown->SetInfo(seconds);
}

void BtnBooster::Activate() {
    const GameType mode = RunningMode();
    // A shield in ToiletWar runs for 25 seconds; a shield in another mode, or another booster in
    // ToiletWar, runs for 15.
    const bool longShield = BoosterType == Fennick_reskin::BoosterType::shield && mode == GameType::ToiletWar;
    SwitchOn(longShield ? 25.f : 15.f);
    if (mode == GameType::Skarrow) {
        const auto controller = GameController::Instance();
        if (controller && controller->player && controller->player->playerBooster) {
            auto& types = controller->player->playerBooster->BoosterTypes;
            // The search keeps the list free of duplicates: activating the same type twice in
            // Skarrow leaves one entry.
            if (std::find(types.begin(), types.end(), BoosterType) == types.end())
                types.push_back(BoosterType);
        }
    }
    framework::TrackingManager::TrackEvent(TrackingEvent::BOOSTER, TrackingParamater::GAME_TYPE,
                                           std::string(EnumName(mode)), TrackingParamater::BOOSTER_TYPE,
                                           std::string(EnumName(BoosterType)));
}

void BtnBooster::OnCompleted() {
    use = false;
    Raise(BoosterType, false);
}

// Returns the button to idle without raising a BoosterEvent itself, unlike OnCompleted.
void BtnBooster::SetInfo() {
    use = false;
    if (timeCountDown) timeCountDown->Reset();
}

void BtnBooster::UseBoosterForTime(float time) {
    SwitchOn(time);
}

// Starts 15 seconds of the booster without an ad and records it as a revive, with the mode fixed
// to WuzzleRezuv. The level sent is the saved checkpoint, or 0 when no profile is available.
void BtnBooster::RepleaceRevive() {
    SwitchOn(15);
    const auto manager = GameManager::Instance();
    const int checkPoint =
        manager && manager->PlayerProfile ? manager->PlayerProfile->RezuvPrisonProfile.checkPoint : 0;
    framework::TrackingManager::TrackEvent(TrackingEvent::REVIVE, TrackingParamater::GAME_TYPE,
                                           std::string(EnumName(GameType::WuzzleRezuv)),
                                           TrackingParamater::LEVEL, std::to_string(checkPoint));
}

} // namespace shell::Fennick_reskin
