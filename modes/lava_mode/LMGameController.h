#pragma once
#include "shell/manager/GameBase.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Object;
class Transform;
} // namespace engine
namespace shell::Fennick_reskin {
class Player;
}

namespace lava_mode::LavaMode {

class LMEnemyManager;
class Lava;

// The round controller of a lava map, a singleton of the map scene: it sets up the player and the HUD,
// counts down, starts the lava and the racers, and ends the round by the player's health.
class LMGameController : public shell::GameBase<LMGameController> {
public:
    // --- authored
    engine::Ref<LMEnemyManager> _enemies;
    engine::Ref<LavaMode::Lava> _lava;
    engine::Ref<engine::Transform> _startPlayerPoint;
    int _timeReady = 3;           // s of the start countdown
    int _timeLavaWaitForRise = 5; // s between the start and the rise
    int _timeLavaRise = 10;       // s the rise lasts

    static constexpr int kWinGold = 100;
    static constexpr float kPanelDelay = 3; // s between the end and its panel

    LMEnemyManager* Enemies() const;
    LavaMode::Lava* Lava() const;
    shell::Fennick_reskin::Player* Player() const;
    bool IsEnded() const { return _isEnded; }

    void Start() override;
    void OnDestroy() override;

    void SetInfo() override;
    void SetInfoPlayer();
    void LoadGame() override;
    void DelayToStart();
    void StartGame() override;
    void EndGame(bool isWin) override;
    void Pause();
    void Resume();
    void ReloadCurrentScene();

    // What the round's set-up and teardown leave running: the persistent interface's animations, its
    // loading overlay and the reward fly-ins.
    static bool IsPersistentUi(const engine::Object& owner);

protected:
    void Init() override;

private:
    static void KillRoundTweens();

    engine::Ref<shell::Fennick_reskin::Player> _player;
    engine::Tween _tweenWin;
    engine::Tween _tweenLose;
    bool _isEnded = false; // EndGame has run this round
};

} // namespace lava_mode::LavaMode
