#pragma once
#include "modes/Toilet_war/Event/TWDieEvent.h"
#include "modes/Toilet_war/ToiletAttackType.h"

#include "shell/manager/GameBase.h"
#include "shell/manager/ModeLinks.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace shell::Fennick_reskin {
class Player;
}

namespace Toilet_war {

using shell::ToiletWarState;

// The match controller, the singleton of each toilet-war level scene: it spawns the bosses, the online
// bots and the heal boxes (the camera men stand in the scene), runs the Ready and Go intro and the 120 s
// clock, and ends the match once: a win when the last boss dies, a revive offer when the player dies, a
// loss when the clock runs out. Every way on reloads the level scene, so each match has a fresh controller;
// only a revive continues the same one.
class ToiletWarController : public shell::GameBase<ToiletWarController> {
public:
    enum class TypeLose : int { Die = 0, OverTime = 1 };

    static constexpr float timeGame = 120; // seconds
    static constexpr float halfTime = 60;  // seconds left when the ad break opens
    static constexpr float kSpawnRadius = 4, kSpawnSpacing = 5;
    static constexpr int kSpawnDraws = 30; // draws before a spawn settles for its anchor

    // --- authored
    std::vector<engine::Ref<engine::Transform>> positionBotInMaps;
    std::vector<engine::Ref<engine::Behaviour>> listCameraManController;
    engine::Ref<engine::Transform> playerStartPos;
    std::vector<engine::Ref<engine::Transform>> _listSpawnHealBox;
    float radius = 15;

    engine::Ref<shell::Fennick_reskin::Player> player;
    float remingTime = 0; // seconds left
    engine::Coroutine CountDownCoroutine;
    std::vector<engine::Ref<engine::GameObject>> listBot;
    std::vector<engine::Ref<engine::GameObject>> listBoss;
    std::vector<engine::Ref<engine::GameObject>> listHealBox;
    std::vector<engine::Vector3> occupiedPositions;
    ToiletWarState toiletWarState = ToiletWarState::None;
    engine::Tween _tweenReady, _tweenGo;

    ToiletWarController();

    const std::string& NameCurrentScene() const { return nameCurrentScene_; }

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void SetInfo() override;
    void LoadGame() override;
    void StartGame() override;
    void EndGame(bool isWin) override;

    void SpawnMonster();
    void SpawnBot();
    void SpawnHealBox();
    engine::Vector3 RandomMonsterPos() const;
    engine::Vector3 GetRandomPosInSurface() const;
    void SetPositionPlayer();
    void PauseTween();
    void ResumeTween();
    engine::IEnumerator CountDown(bool isRevive);
    void StopCountDown();
    void ReCountDown();
    void WinGame();
    void LoseGame(TypeLose typeLose);
    void Revive();
    void RestartGame();
    void DestroyAllBot();
    int GetHumanLive() const { return static_cast<int>(listBot.size()) + 1; }
    int GetZombieLive() const { return static_cast<int>(listBoss.size()); }
    void SetBotIdleState();
    void StopAllBotAndBoss();
    void StartAllBotAndBoss();
    // A used heal box leaves the match.
    void RemoveHealBox(const engine::GameObject* box);
    // The state as the settings panel sets it; entering Playing settles a match decided meanwhile.
    void SetToiletWarState(ToiletWarState state);

    // The boss templates of one attack type; a template unknown to the mode has none.
    static void RegisterBossTemplate(std::string name, ToiletAttackType attackType);

protected:
    void Init() override;
    void OnDisable() override;

private:
    enum class Outcome { Open, Won, Died, TimedOut };

    void ReadyGo();
    void Go();
    void EnterPlaying();
    void OnHumanDie(TWDieEvent& e);
    void DestroyBot(ToiletCharacterType type, engine::GameObject* bot);
    void SpawnMonsterFireBall();
    void SpawnBoss(ToiletAttackType type);
    engine::Vector3 GetUniqueRandomPosition(const engine::Vector3& center, float radius, float minDistance);
    const std::string* GetBossByTypeAttackRandom(ToiletAttackType type) const;
    void ResetPlayer();
    void RefreshScoreboard();
    void SetJoystick(bool on);
    void HidePanel();
    void ReturnProjectiles();

    std::vector<engine::Ref<engine::GameObject>> dyingBots_; // dead bots waiting for their give-back
    std::string nameCurrentScene_;
    Outcome outcome_ = Outcome::Open;
};

} // namespace Toilet_war
