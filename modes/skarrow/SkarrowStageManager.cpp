/*
 * Keeps the player's place on the course as one index into the checkpoint list and mirrors it to
 * the saved profile and the HUD. Start-up reads the save, numbers checkpoints and stages, and a
 * frame later places the player. After that SetStage only moves progress forward and leaves the
 * player where it is, while the skip and back methods go through MoveTo, which also revives and
 * moves the player. Lookups by Id rely on the numbering done at start-up.
 */
#include "modes/skarrow/SkarrowStageManager.h"

#include "modes/skarrow/SkarrowCheckpoint.h"
#include "modes/skarrow/SkarrowController.h"
#include "modes/skarrow/SkarrowStage.h"
#include "modes/skarrow/ui/SkarrowPanel.h"

#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/player/Player.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace skarrow {
namespace {

shell::PlayerProfile* Profile() {
    const auto manager = shell::GameManager::Instance();
    return manager ? manager->PlayerProfile.get() : nullptr;
}

int SavedLevel() {
    const shell::PlayerProfile* profile = Profile();
    return profile ? profile->SkarrowProfile.Level : 0;
}

// Writes the profile out at once, so progress is not held back until the scene ends. Without a
// profile the level lives only in CurrentStageIndex.
void SaveLevel(int level) {
    if (shell::PlayerProfile* profile = Profile()) {
        profile->SkarrowProfile.Level = level;
        profile->Save();
    }
}

} // namespace

void SkarrowStageManager::StartUp() {
    StartCoroutine(DoStartUp());
}

engine::IEnumerator SkarrowStageManager::DoStartUp() {
    if (const auto controller = SkarrowController::Instance()) player = controller->player;
    const int saved = SavedLevel();
    CurrentStageIndex = ClampedIndex(saved);
    const int count = static_cast<int>(checkpoints.size());
    for (int i = 0; i + 1 < count; ++i) {
        if (!checkpoints[i]) continue;
        checkpoints[i]->SetId(i);
        // The checkpoint gets the saved level as stored, not the clamped index.
        checkpoints[i]->SetInfo(saved);
    }
    for (std::size_t i = 0; i < _listStage.size(); ++i)
        if (_listStage[i]) _listStage[i]->Id = static_cast<int>(i);
    // The wait lets the controller's LoadGame finish StartGame first, so the player's own SetInfo
    // has run before the player is placed.
    co_await engine::NextFrame;
    UpdateProgressStage();
    SetPositionPlayer();
    if (const auto controller = SkarrowController::Instance()) controller->State = SKState::Playing;
}

int SkarrowStageManager::ClampedIndex(int level) const {
    const int last = static_cast<int>(checkpoints.size()) - 1;
    // With 10 checkpoints a saved 12 becomes 9 and a saved -1 becomes 0. The inner max covers an
    // empty list, where last is -1 and std::clamp would get a lower bound above its upper one; the
    // result is then 0.
    return std::clamp(level, 0, std::max(last, 0));
}

void SkarrowStageManager::SetStage(int stage) {
    // Touching the current or an earlier checkpoint again must not lower the saved progress or
    // trigger another save.
    if (stage <= CurrentStageIndex) return;
    CurrentStageIndex = stage;
    SaveLevel(stage);
    UpdateProgressStage();
}

void SkarrowStageManager::SetPositionPlayer() {
    if (CurrentStageIndex < 0 || CurrentStageIndex >= static_cast<int>(checkpoints.size())) return;
    const SkarrowCheckpoint* at = checkpoints[CurrentStageIndex].get();
    if (!at || !player) return;
    player->transform()->SetEulerAngles(at->transform()->eulerAngles());
    player->transform()->SetPosition(at->transform()->position());
}

void SkarrowStageManager::UpdateProgressStage() {
    const auto ui = shell::UIManager::Instance();
    auto* hud = ui ? dynamic_cast<SkarrowPanel*>(ui->SkarrowPanel.get()) : nullptr;
    // The range ends at the last index, not at the count: at index 3 of 10 checkpoints the HUD
    // gets 3 out of 9.
    if (hud)
        hud->SetProgress(static_cast<float>(CurrentStageIndex), static_cast<float>(checkpoints.size()) - 1);
}

// Unlike SetStage this may lower the saved level. The index is not checked here, so callers test
// it first.
void SkarrowStageManager::MoveTo(int index) {
    CurrentStageIndex = index;
    SaveLevel(index);
    if (player) {
        player->isCannotMove = false;
        player->isDie = false;
    }
    SetPositionPlayer();
    UpdateProgressStage();
}

void SkarrowStageManager::SkipToNextCheckpoint() {
    if (CurrentStageIndex + 1 < static_cast<int>(checkpoints.size())) MoveTo(CurrentStageIndex + 1);
}

void SkarrowStageManager::SkipToCheckpoint(int checkpointId) {
    if (checkpointId >= 0 && checkpointId < static_cast<int>(checkpoints.size())) MoveTo(checkpointId);
}

void SkarrowStageManager::BackToBeforeCheckpoint() {
    if (CurrentStageIndex > 0) MoveTo(CurrentStageIndex - 1);
}

SkarrowCheckpoint* SkarrowStageManager::GetCheckpoint(int id) const {
    for (const engine::Ref<SkarrowCheckpoint>& c : checkpoints)
        if (c && c->Id == id) return c.get();
    return nullptr;
}

SkarrowStage* SkarrowStageManager::GetStagebyIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(_listStage.size())) return nullptr;
    return _listStage[index].get();
}

std::vector<SkarrowStage*> SkarrowStageManager::GetStagesWithWaypoints() const {
    std::vector<SkarrowStage*> out;
    for (const engine::Ref<SkarrowStage>& s : _listStage)
        if (s && !s->waypoints.empty() && s->Id < 100) out.push_back(s.get());
    return out;
}

} // namespace skarrow
