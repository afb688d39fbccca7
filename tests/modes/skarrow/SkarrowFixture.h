#pragma once
// The course as the hub's card opens it: the hub world (persistent managers over fake services, the home
// scene with the interface and the shared player), then scene 2 loaded additively.
#include "tests/shell/ui/HubWorld.h"

#include "modes/skarrow/SkarrowCheckpoint.h"
#include "modes/skarrow/SkarrowStage.h"
#include "modes/skarrow/SkarrowController.h"
#include "modes/skarrow/SkarrowStageManager.h"
#include "modes/skarrow/ui/SkarrowPanel.h"

#include "shell/manager/GameManager.h"
#include "shell/player/Player.h"

#include "engine/prefs/Prefs.h"

namespace skarrowtest {

class SkarrowWorld : public hubtest::HubWorld {
protected:
    // `saved` goes into "sk_lv" before the course opens (none: nothing stored).
    void OpenCourse(std::optional<int> saved = std::nullopt) {
        if (saved) {
            engine::Prefs::SetInt("sk_lv", *saved);
            gm->PlayerProfile->SkarrowProfile.Level = *saved;
        }
        h.LoadScene(shell::BuildConstants::Scenes::Skarrow, engine::LoadSceneMode::Additive);
        h.Step(); // the controller's first frame: set-up and the start-up's first step
    }
    // Open and run until play has begun and the progress fill has ended.
    void Play(std::optional<int> saved = std::nullopt) {
        OpenCourse(saved);
        h.StepSeconds(0.7);
    }

    skarrow::SkarrowController& Controller() const { return *skarrow::SkarrowController::Instance(); }
    skarrow::SkarrowStageManager& Stages() const { return *skarrow::SkarrowStageManager::Instance(); }
    skarrow::SkarrowCheckpoint& Checkpoint(int i) const { return *Stages().checkpoints.at(i); }
    skarrow::SkarrowPanel& Hud() const {
        return *dynamic_cast<skarrow::SkarrowPanel*>(Ui().SkarrowPanel.get());
    }
    shell::Fennick_reskin::Player& Player() const { return *controller->player; }
    int Gold() const { return gm->PlayerProfile->Gold; }
    int Cups() const { return gm->PlayerProfile->CupPoint; }
    int Saved() const { return gm->PlayerProfile->SkarrowProfile.Level; }
};

} // namespace skarrowtest
