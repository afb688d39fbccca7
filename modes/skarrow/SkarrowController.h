#pragma once
#include "modes/skarrow/SKState.h"

#include "shell/manager/GameBase.h"

namespace shell::Fennick_reskin {
class Player;
}

namespace skarrow {

class SkarrowEnemyManager;

// The course's mode controller: a singleton of the course scene. It sets the mode up at its first frame,
// starts the stage manager's start-up, owns the death and restart of the player and rations ad breaks.
class SkarrowController : public shell::GameBase<SkarrowController> {
public:
    SkarrowController() { GameType = shell::GameType::Skarrow; }

    engine::Ref<SkarrowEnemyManager> enemyManager; // authored
    engine::Ref<shell::Fennick_reskin::Player> player;
    int CountDie = 0;
    SKState State = SKState::None;
    bool isCanShowAds = true;
    float timeShowAds = 30;       // seconds between two ad breaks
    float reamingTimeShowAds = 0; // seconds since the last one

    void Start() override;
    void Update() override;

    void SetInfo() override;
    void LoadGame() override;
    void StartGame() override;
    void EndGame(bool isWin) override;

    void SetConfigPlayer();
    void PlayerDie();
    void Restart();
    void ShowBreakAds(int amount);
};

} // namespace skarrow
