/*
 * Gives panels short calls into the audio, ad, save and loading managers, so that they need
 * neither hold those managers nor test for them. Each manager is looked up again on every call. A
 * callback handed over while its manager is missing is dropped, not run, so callers must not count
 * on it to finish their own work.
 */
#include "shell/ui/PanelSteps.h"

#include "shell/manager/AudioManager.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/ui/LoadingInGame.h"

#include "framework/ads/AdManager.h"

namespace shell::PanelSteps {

void PlaySfx(SoundName sound) {
    if (auto audio = AudioManager::Instance()) audio->PlaySfx(sound);
}

void Click() {
    PlaySfx(SoundName::SfxClickButton);
}

void ShowAd(framework::AdsType type, std::function<void()> callback, const std::string& placement) {
    if (auto ads = framework::AdManager::Instance()) ads->Show(type, std::move(callback), placement);
}

void HideAd(framework::AdsType type) {
    if (auto ads = framework::AdManager::Instance()) ads->Hide(type);
}

void Pay(int gold, std::function<void()> then) {
    if (auto gm = GameManager::Instance()) gm->AddGoldFx(gold, std::move(then));
}

void AddGoldNow(int gold) {
    if (auto gm = GameManager::Instance(); gm && gm->PlayerProfile) gm->PlayerProfile->AddGold(gold);
}

GameType RunningGameType() {
    auto gc = GameController::Instance();
    return gc ? gc->GameType : GameType::None;
}

// Without a manager or a profile the level is 0, and LavaMapName then gives LM_Map_0.
int LevelOf(GameType gameType) {
    auto gm = GameManager::Instance();
    return gm && gm->PlayerProfile ? gm->PlayerProfile->GetLevel(gameType) : 0;
}

std::string LavaMapName() {
    return "LM_Map_" + std::to_string(LevelOf(GameType::LavaMode));
}

void LoadScene(const std::string& name) {
    if (auto ui = UIManager::Instance(); ui && ui->LoadingInGame)
        ui->LoadingInGame->LoadScene(name, {}, engine::LoadSceneMode::Additive);
}

void UnloadScene(const std::string& name, std::function<void()> unloaded) {
    if (auto ui = UIManager::Instance(); ui && ui->LoadingInGame)
        ui->LoadingInGame->UnloadScene(name, std::move(unloaded));
}

// The load does not wait for the unload to finish. The order still matters: the overlay sends the
// unload request inside the first call, so it goes out before the same name is asked for again.
void ReloadScene(const std::string& name) {
    UnloadScene(name);
    LoadScene(name);
}

} // namespace shell::PanelSteps
