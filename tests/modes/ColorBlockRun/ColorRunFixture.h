#pragma once
// The hub as the boot leaves it, with the colour run's tables replaced by small ones of the test's own and
// helpers that load a variant's scene over it with a chosen row.
#include "tests/shell/ui/HubWorld.h"

#include "modes/ColorBlockRun/Block.h"
#include "modes/ColorBlockRun/ColorBlockRunMapControllerRefactor.h"
#include "modes/ColorBlockRun/MapColorController.h"
#include "modes/ColorBlockRun/data/LevelTables.h"
#include "modes/ColorBlockRun/ui/ColorBlockRunPanel.h"
#include "modes/ColorBlockRun/ui/RandomMapColorPanel.h"

#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/player/Player.h"
#include "shell/ui/IdleInterPanel.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

#include <memory>
#include <vector>

namespace colorruntest {

using ColorBlockRun::Block;
using ColorBlockRun::ColorBlockRunMapControllerRefactor;
using ColorBlockRun::ColorBlockRunPanel;
using ColorBlockRun::MapColorController;

inline std::vector<ColorBlockRun::ColumInfo> Grid(std::vector<std::vector<int>> columns) {
    std::vector<ColorBlockRun::ColumInfo> out;
    for (auto& c : columns)
        out.push_back({std::move(c)});
    return out;
}

// A square arena of `n` x `n` cells of `value`.
inline std::shared_ptr<ColorDropInfo> ArenaRow(int n, int value = 0) {
    auto row = std::make_shared<ColorDropInfo>();
    row->LevelID = 1;
    row->TimeRound = 3;
    row->Round = 2;
    row->TotalBot = 0;
    row->TotalBlockFix = 1;
    row->blockType = shell::BlockType::Square;
    row->columList = Grid(std::vector<std::vector<int>>(
        static_cast<std::size_t>(n), std::vector<int>(static_cast<std::size_t>(n), value)));
    return row;
}

inline std::shared_ptr<ColorBlockLevelInfo> TrackRow(std::vector<std::vector<int>> lanes) {
    auto row = std::make_shared<ColorBlockLevelInfo>();
    row->LevelID = 1;
    row->TimeTurn = 3;
    row->LandNumber = static_cast<int>(lanes.size());
    row->TurnNumber = 2;
    row->blockType = shell::BlockType::Square;
    row->columList = Grid(std::move(lanes));
    return row;
}

class ColorRunWorld : public hubtest::HubWorld {
protected:
    void SetUp() override {
        HubWorld::SetUp();
        ColorBlockRun::ResetTables();
        // Its ad after a long stretch without touches would stop the clock of these games.
        Ui().IdleInterPanel->Close();
        Ui().IdleInterPanel->gameObject()->SetActive(false);
    }
    void TearDown() override {
        ColorBlockRun::ResetTables();
        ColorBlockRun::RandomMapColorPanel::lastSelectedMode = shell::BlockMode::none;
    }

    // Loads the arena over the hub with `row` as the roulette's pick and runs its first frame.
    MapColorController* LoadArena(std::shared_ptr<const ColorDropInfo> row) {
        gm->cacheColorDrop = std::move(row);
        controller->GameType = shell::GameType::ColorRun;
        h.LoadScene(shell::BuildConstants::Scenes::Color_Drop, engine::LoadSceneMode::Additive);
        h.Step(3); // the set-up ends a frame after the grid, the placement at the end of that frame
        HoldPlayer();
        return MapColorController::Instance().get();
    }
    ColorBlockRunMapControllerRefactor* LoadTrack(std::shared_ptr<const ColorBlockLevelInfo> row) {
        gm->cachedRandomLevel = std::move(row);
        controller->GameType = shell::GameType::ColorRun;
        h.LoadScene(shell::BuildConstants::Scenes::Color_Run, engine::LoadSceneMode::Additive);
        h.Step(3); // the set-up ends a frame after the grid, the placement at the end of that frame
        HoldPlayer();
        return ColorBlockRunMapControllerRefactor::Instance().get();
    }
    // The player hangs where it was put, so that a drop under it does not end the game; a test that
    // wants it to fall lets go.
    void HoldPlayer(bool hold = true) {
        if (Player() && Player()->rb) Player()->rb->SetIsKinematic(hold);
    }
    static bool Loaded(int scene) { return engine::SceneManager::GetSceneByBuildIndex(scene).isLoaded(); }
    void Unload(int scene) {
        engine::SceneManager::UnloadSceneAsync(scene);
        h.Step(2);
    }
    ColorBlockRunPanel* Hud() const {
        return dynamic_cast<ColorBlockRunPanel*>(Ui().colorBlockRunPanel.get());
    }
    ColorBlockRun::RandomMapColorPanel* Roulette() const {
        return dynamic_cast<ColorBlockRun::RandomMapColorPanel*>(Ui().randomMapColorPanel.get());
    }
    shell::Fennick_reskin::Player* Player() const { return controller->player.get(); }

    // Steps until the HUD has raised `n` more drops, at most `seconds`.
    bool StepSecondsUntil(const std::function<bool()>& pred, double seconds) {
        return h.StepUntil(pred, static_cast<int>(seconds * 60) + 2);
    }
};

} // namespace colorruntest
