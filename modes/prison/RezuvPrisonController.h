#pragma once
#include "shell/manager/GameBase.h"

#include "engine/core/Object.h"

namespace prison {

class CheckPointController;
class MapController;

// The prison course's mode controller, a singleton of scene 3 (it lives and dies with the scene). Its
// creation enters the mode (the base's Init); its first frame prepares the shared player for the course.
class RezuvPrisonController : public shell::GameBase<RezuvPrisonController> {
public:
    RezuvPrisonController() { GameType = shell::GameType::WuzzleRezuv; }

    engine::Ref<prison::CheckPointController> checkPointController; // registered by the owner's first frame
    engine::Ref<prison::MapController> mapController; // registered by the switcher's first frame

    void Start() override;
    // Only the base step; nothing in the course calls it, so the course tracks no "play_level".
    void LoadGame() override;
    void SetConfigPlayer();

protected:
    void OnApplicationQuit() override;
};

} // namespace prison
