#pragma once
#include "shell/manager/GameType.h"
#include "shell/manager/SoundName.h"

#include "framework/ads/AdsType.h"

#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace shell {

// Steps the shell's panels share. Each does nothing while its manager is missing (a panel under test
// without the boot's managers).
namespace PanelSteps {

void PlaySfx(SoundName sound);
void Click(); // the button click sound
void ShowAd(framework::AdsType type, std::function<void()> callback, const std::string& placement);
void HideAd(framework::AdsType type);
// A rewarded ad whose reward calls `onReward` on `panel`, when the panel is still there.
template <class T> void ShowRewarded(T* panel, void (T::*onReward)(), const std::string& placement) {
    ShowAd(
        framework::AdsType::Rewarded,
        [self = engine::Ref<T>(panel), onReward] {
            if (self) (self.get()->*onReward)();
        },
        placement);
}
// The gold after the coin fly-in, then `then`.
void Pay(int gold, std::function<void()> then = {});
void AddGoldNow(int gold);
// The running mode as the controller says; None without one.
GameType RunningGameType();
int LevelOf(GameType gameType);
// "LM_Map_" + the saved lava level.
std::string LavaMapName();
// Through the in-game loading overlay.
void LoadScene(const std::string& name);
void UnloadScene(const std::string& name, std::function<void()> unloaded = {});
// Unload by name, then load the same name again additively: a level started over.
void ReloadScene(const std::string& name);

} // namespace PanelSteps
} // namespace shell
