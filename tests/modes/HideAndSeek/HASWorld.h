#pragma once
// The hub as the boot leaves it with scene 19 loaded over it, as the hide-and-seek card loads it.
#include "../../shell/ui/HubWorld.h"

#include "modes/HideAndSeek/HASMapSetUp.h"
#include "modes/HideAndSeek/HideAndSeekController.h"
#include "modes/HideAndSeek/player/PlayerChangeModel.h"
#include "modes/HideAndSeek/ui/HASPanels.h"

#include "shell/player/Player.h"
#include "shell/player/PlayerMove.h"
#include "shell/ui/LosePanel.h"
#include "shell/ui/SettingPanel.h"
#include "shell/ui/WinPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace hastest {

using namespace HideAndSeek;

class HASWorld : public hubtest::HubWorld {
protected:
    void SetUp() override {
        HubWorld::SetUp();
        h.LoadScene(shell::BuildConstants::Scenes::HideAndSeek, engine::LoadSceneMode::Additive);
        h.Step(1);
    }
    void TearDown() override { engine::Random::ClearScript(); }

    HASMapSetUp& Round() const { return *HideAndSeekController::Instance()->mapSetUp; }
    HideAndSeekController& Game() const { return *HideAndSeekController::Instance(); }
    PlayerChangeModel& Part() const { return *PlayerChangeModel::Shared(); }
    shell::Fennick_reskin::Player& Player() const { return *controller->player; }
    HASRandomTypeUi& Roulette() const { return *HASRandomTypeUi::Get(); }

    // Past the roulette (which lands where it lands) into the head start.
    void PastRoulette() {
        ASSERT_TRUE(h.StepUntil([&] { return Round().hideAndSeekState == HideAndSeekState::Wait; }, 2000));
    }
    // Skips the roulette: the role applied as the roulette applies it, then the spawn frame.
    void StartAs(HASPlayerType role) {
        Roulette().StopAllCoroutines();
        if (role == HASPlayerType::seeker) {
            Roulette().imgSeeker->SetActive(true);
            Roulette().imgHider->SetActive(false);
        } else {
            Roulette().imgSeeker->SetActive(false);
            Roulette().imgHider->SetActive(true);
        }
        Roulette().SetTypeForPlayer();
        Roulette().HideInfo();
        h.Step(2); // the spawn, then the bots' first frame
    }
    static std::string RoleName(HASPlayerType role) {
        return role == HASPlayerType::hidder ? "hidder" : role == HASPlayerType::seeker ? "seeker" : "none";
    }
    bool Listed(const std::vector<engine::Ref<engine::GameObject>>& list,
                const engine::GameObject* go) const {
        for (const auto& r : list)
            if (r.get() == go) return true;
        return false;
    }
};

} // namespace hastest
