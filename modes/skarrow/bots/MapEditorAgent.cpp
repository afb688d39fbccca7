/*
 * Steers one runner along the checkpoint list for trying out the course. RunAgentEditor places the
 * runner and arms it through its SetInfo, while F1 only changes the runner's target, which its own
 * Update notices and turns into a new path. Both share indexCur as the current goal.
 */
#include "modes/skarrow/bots/MapEditorAgent.h"

#include "modes/skarrow/SkarrowCheckpoint.h"
#include "modes/skarrow/SkarrowStageManager.h"
#include "modes/skarrow/bots/AllyParkourRunner.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace skarrow {

bool MapEditorAgent::CheckpointAt(int index, engine::Vector3& at) const {
    const auto stages = SkarrowStageManager::Instance();
    if (!stages || index < 0 || index >= static_cast<int>(stages->checkpoints.size())) return false;
    const SkarrowCheckpoint* c = stages->checkpoints[static_cast<std::size_t>(index)].get();
    if (!c) return false;
    at = c->transform()->position();
    return true;
}

void MapEditorAgent::RunAgentEditor(int id) {
    const auto stages = SkarrowStageManager::Instance();
    if (!stages || !allyParkourRunner) return;
    const int last = static_cast<int>(stages->checkpoints.size()) - 1;
    engine::Vector3 from;
    // An empty list ends here, before the clamp below would get an upper bound of -1.
    if (!CheckpointAt(std::clamp(id, 0, std::max(last, 0)), from)) return;
    allyParkourRunner->transform()->SetPosition(from);
    // With 10 checkpoints, id 3 runs from 3 to 5, and id 8 runs from 8 to 9.
    indexCur = std::clamp(id + 2, 0, last);
    if (!CheckpointAt(indexCur, target)) return;
    allyParkourRunner->SetInfo(target);
}

void MapEditorAgent::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::F1)) Advance();
}

void MapEditorAgent::Advance() {
    const auto stages = SkarrowStageManager::Instance();
    if (!stages) return;
    const int last = static_cast<int>(stages->checkpoints.size()) - 1;
    if (indexCur + 1 > last) return;
    ++indexCur;
    if (CheckpointAt(indexCur, target) && allyParkourRunner) allyParkourRunner->target = target;
}

} // namespace skarrow
