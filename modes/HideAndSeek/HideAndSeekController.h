#pragma once
#include "shell/manager/GameBase.h"

#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace HideAndSeek {

class HASMapSetUp;

// The controller of scene 19: deals the bots' names when the round starts and plays the win on the
// player's side. It lives and dies with the scene; HASMapSetUp owns the round.
class HideAndSeekController : public shell::GameBase<HideAndSeekController> {
public:
    engine::Ref<HASMapSetUp> mapSetUp;
    std::vector<std::string> playerNames; // the pool of bot names, authored
    std::vector<std::string> seekerNames, hiderNames;

    HideAndSeekController();

    void Start() override { AssignRandomPlayers(); }
    void AssignRandomPlayers();
    void EndGame(bool isWin) override;
    void LoadGame() override { GameBase::LoadGame(); }
    // Authoring: every name of the shared bot-name asset appended to playerNames.
    void GetAllName();
};

} // namespace HideAndSeek
