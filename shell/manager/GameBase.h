#pragma once
#include "shell/manager/GameType.h"

#include "framework/core/Singleton.h"

namespace shell {

// The work the mode base does in its steps, shared by every controller type.
namespace GameBaseSteps {
// Makes the shared player and rig where missing, applies the mode's lighting and starts its music.
void Init(GameType gameType);
// Resets the camera and tracks "play_level" for the running mode.
void LoadGame();
// On a win: the player's win pose and the win camera.
void EndGame(bool isWin);
// Writes the save root.
void Save();
} // namespace GameBaseSteps

// Base of every mode controller: a singleton of its mode scene (it lives and dies with it) with five
// virtual steps. Init runs when the controller is created; the mode calls the others as it plays. A
// controller that overrides a step without calling the base step skips the base's work there. When the
// controller is disabled (its scene unloads) the save root is written, unless the controller has a
// disable step of its own.
template <class T> class GameBase : public framework::Singleton<T> {
public:
    shell::GameType GameType = shell::GameType::None; // the controller's own mode, authored

    virtual void SetInfo() {}
    virtual void LoadGame() { GameBaseSteps::LoadGame(); }
    virtual void StartGame() {}
    virtual void EndGame(bool isWin) { GameBaseSteps::EndGame(isWin); }

protected:
    void Init() override { GameBaseSteps::Init(GameType); }
    void OnDisable() override { GameBaseSteps::Save(); }
};

} // namespace shell
