/*
 * Lets a tester move through the checkpoints in debug builds. The on-screen buttons keep their own
 * index and only place the player at a checkpoint's position, while the console options call the
 * checkpoint controller's own stepping methods. Both reach the checkpoints through the prison
 * controller and do nothing without it.
 */
#include "modes/prison/debug/DebugTools.h"
#ifndef NDEBUG

#include "modes/prison/RezuvPrisonController.h"
#include "modes/prison/course/CheckPoint.h"
#include "modes/prison/course/CheckPointController.h"

#include "shell/manager/GameController.h"
#include "shell/player/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace prison::Fennick_reskin {
namespace {

CheckPointController* Points() {
    const auto controller = RezuvPrisonController::Instance();
    return controller ? controller->checkPointController.get() : nullptr;
}

} // namespace

void ToolsCheat::Start() {
    // Counting begins at the first checkpoint wherever the player stands, so the first press of
    // Next goes to the second one.
    indexTele = 0;
    if (btnPreviousTele) btnPreviousTele->onClick.AddListener(this, [this] { Previous(); });
    if (btnNextTele) btnNextTele->onClick.AddListener(this, [this] { Next(); });
}

void ToolsCheat::Previous() {
    if (indexTele <= 0) return;
    MoveTo(--indexTele);
}

void ToolsCheat::Next() {
    CheckPointController* points = Points();
    // Stops at the last checkpoint: with 5 of them, index 4 gives 4 + 1 == 5 and the step is
    // refused.
    if (!points || indexTele + 1 == static_cast<int>(points->listCheckPoint.size())) return;
    MoveTo(++indexTele);
}

void ToolsCheat::MoveTo(int index) {
    CheckPointController* points = Points();
    const auto controller = shell::GameController::Instance();
    if (!points || !controller || !controller->player) return;
    // Also covers an empty list, which the end test in Next lets through because 1 is not equal to
    // 0.
    if (index < 0 || index >= static_cast<int>(points->listCheckPoint.size())) return;
    if (const CheckPoint* point = points->listCheckPoint[static_cast<std::size_t>(index)].get())
        controller->player->transform()->SetPosition(point->transform()->position());
}

void SROptions::NextCheckPoint() {
    if (CheckPointController* points = Points()) points->NextCheckPoint();
}

void SROptions::BackCheckPoint() {
    if (CheckPointController* points = Points()) points->BackCheckPoint();
}

void TestDebug::DebugLogTest() {
    engine::Debug::Log("Test Debug Log");
}

} // namespace prison::Fennick_reskin
#endif
