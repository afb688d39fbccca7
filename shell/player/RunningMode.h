#pragma once
#include "shell/manager/GameController.h"

namespace shell::Fennick_reskin {

// The mode that is running (None in the hub, and before the controller exists).
inline GameType RunningMode() {
    const auto controller = GameController::Instance();
    return controller ? controller->GameType : GameType::None;
}

} // namespace shell::Fennick_reskin
