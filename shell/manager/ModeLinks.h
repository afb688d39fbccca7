#pragma once
#include "shell/datas/MonsterType.h"
#include "shell/manager/BlockMode.h"

#include "engine/core/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}

// Row types of the colour-run level tables; the colour-run mode defines them.
struct ColorBlockLevelInfo;
struct ColorDropInfo;

namespace shell {

// How the shell reaches the modes. Each mode implements its link next to its controller and registers it
// from a static initialiser:
//
//     static const bool registered = shell::ModeLinks::Register(std::make_unique<LavaLinkImpl>());
//
// Until a mode registers, its link is the base below: every call does nothing, returns the neutral value
// and says so in a log line. Calls are named after the mode's own operations; a call that reaches a
// scene's controller does nothing while that scene is not loaded.

enum class HideAndSeekState : std::uint8_t {
    SelectType = 0,
    SpawnCharacter = 1,
    Wait = 2,
    StartGame = 3,
    EndGame = 4,
    SeekerWin = 5,
    HidderWin = 6
};
enum class HASPlayerType : std::uint8_t { none = 0, hidder = 1, seeker = 2 };
enum class ToiletWarState : std::uint8_t { None = 0, Playing = 1, EndGame = 2 };

// The colour run: its level tables, the level roulette, the two variant controllers and the HUD.
struct ColorRunLink {
    virtual ~ColorRunLink() = default;
    // ColorBlockRunData.GetRandomLevel / ColorDropData.GetRandomLevel: a row drawn from the table, or none
    // ("No level data available!").
    virtual std::shared_ptr<const ColorBlockLevelInfo> GetRandomLevel();
    virtual std::shared_ptr<const ColorDropInfo> GetRandomDropLevel();
    // RandomMapColorPanel.SetInfo: opens the roulette, which loads "Color_Run" or "Color_Drop".
    virtual void RandomMapColorPanelSetInfo(BlockMode mode);
    // PassLevel / RestartLevel of MapColorController (ColorDrop) or ColorBlockRunMapControllerRefactor.
    virtual void PassLevel(BlockMode variant);
    virtual void RestartLevel(BlockMode variant);
    // ColorBlockRunPanel: hidden through the panel base; PauseCountdown ends its countdown loop.
    virtual void HideColorBlockRunPanel();
    virtual void PauseCountdown();
};

// The prison course: its controller's checkpoints and its HUD (ButtonController).
struct PrisonLink {
    virtual ~PrisonLink() = default;
    virtual void NextCheckPoint();
    virtual void SetPositionPlayer();
    virtual void ButtonControllerClose();
    virtual void ButtonControllerShow();
    virtual void ShowOpenBoxLaundryRoom(bool show);
    virtual void ChangeBullet(int count); // BtnShoot.ChangeBullet on the HUD's food button
    // ButtonController.ShowPickLadderButton: the HUD's pick-ladder button.
    virtual void ShowPickLadderButton(bool show);
    // BoxPickAxe.DoOpenBox on a laundry box: opens it and tells whether a pickaxe was inside.
    virtual void DoOpenBox(engine::GameObject* box, std::function<void(bool isPickAxe)> callback);
    // The shared player's fall death: at the saved checkpoint 18 the course opens its own lose popup
    // (2 s of real time later, then stops time). True when it did.
    virtual bool DieLose();
    // ButtonController.btShield.RepleaceRevive: the revive's 15 s shield on the HUD's shield button.
    virtual void RepleaceRevive();
    // Where CheckPointController.listCheckPoint[0] stands; false when the course is not there.
    virtual bool FirstCheckPointPosition(engine::Vector3& position);
    // Before the course's scene unloads: the player off the course's carriers, nothing of it on him.
    virtual void ReleasePlayer();
};

// Hide and seek: the round set-up of scene 19, the player's disguise part and the two move HUDs.
struct HideAndSeekLink {
    virtual ~HideAndSeekLink() = default;
    virtual void ReloadScene();
    virtual void ReturnAllToPool();
    virtual void ActiveFalseMap();
    virtual HideAndSeekState GetHideAndSeekState();
    virtual void SetHideAndSeekState(HideAndSeekState state);
    // PlayerChangeModel of the shared player.
    virtual void UnActiveModel();
    virtual void UnActiveHammer();
    virtual void SetModelPlayerActive(bool active);
    virtual void SetModelMorphActive(bool active);
    virtual HASPlayerType GetPlayerType();
    virtual void SetPlayerType(HASPlayerType type);
    // HidderMoveUi / SeekerMoveUi.
    virtual void HidderMoveUiSetInfo();
    virtual void HidderMoveUiHideInfo();
    virtual void SeekerMoveUiSetInfo();
    virtual void SeekerMoveUiHideInfo();
    virtual void UpdateText();
    // SeekerMoveUi.btnAttackFill shown (the player's hammer blow).
    virtual void ShowSeekerAttackFill();
    // The player's hammer, relayed from its clips: PlayerChangeModel.ActiveHammer, the hammer colliders
    // armed (StartPlayerAttack) or put away with the hit effect (EndPlayerAttack), its trails.
    virtual void ActiveHammer(bool active);
    virtual void SetHammerAttack(bool attacking);
    virtual void SetHammerTrail(bool on);
    // A seeker bot's hammer, relayed from its clips (BotSeekerState).
    virtual void UpdateHammer(engine::GameObject* bot, bool active);
    virtual void EndAttackBot(engine::GameObject* bot);
    virtual void SetBotTrails(engine::GameObject* bot, bool on);
    virtual void SetBotEffectHit(engine::GameObject* bot, bool on);
};

// The toilet war: the match controller of the loaded level scene and its level table.
struct ToiletWarLink {
    virtual ~ToiletWarLink() = default;
    virtual void StopCountDown();
    virtual void PauseTween();
    virtual void ResumeTween();
    virtual void StopAllBotAndBoss();
    virtual void StartAllBotAndBoss();
    virtual void ReCountDown();
    virtual void DestroyAllBot();
    virtual void Revive();
    virtual ToiletWarState GetToiletWarState();
    virtual void SetToiletWarState(ToiletWarState state);
    virtual std::string NameCurrentScene();
    // TWConfig.GetSceneByLevel: the level scene of the saved level; empty when the list is missing.
    virtual std::string GetSceneByLevel();
};

// The craft haven: its controller, HUD, car panel, furniture selection and the player's wings.
struct RezuvHavenLink {
    virtual ~RezuvHavenLink() = default;
    virtual void IGRezuvHavenPanelSetInfo();
    virtual void IGRezuvHavenPanelClose();
    virtual void OutCar();
    virtual void ReturnAllCarsToPool();
    virtual void UnSelect();
    virtual void ExitMode();
    virtual void PlayerWingSetInfo();
    virtual void ActiveFalseAllWing();
    // The HUD's btnMoveAndSelect shown.
    virtual void ShowMoveAndSelect();
    // PlayerWing.isUseWing: the wings fly the player (its body's gravity off).
    virtual bool IsUseWing();
    // PlayerBasketball.isHasBasketball: the player holds a ball.
    virtual bool IsHasBasketball();
    virtual void SetHasBasketball(bool has);
    // PlayerBasketball.ShootBasketball: the held ball thrown (TouchField.Shoot).
    virtual void ShootBasketball();
};

// The bike course: its bicycle and its HUD.
struct BikeMasterLink {
    virtual ~BikeMasterLink() = default;
    virtual void CancelUmbrellaFlight();
    virtual void HideBikeMasterPanel();
};

// The Skarrow course: its controller, stage manager and HUD.
struct SkarrowLink {
    virtual ~SkarrowLink() = default;
    virtual int GetCountDie();
    virtual void SetCountDie(int count);
    virtual void Restart();
    virtual void SetConfigPlayer();
    virtual void SetStage(int stage);
    virtual void SetPositionPlayer();
    virtual void SkipToNextCheckpoint();
    virtual void HideSkarrowPanel();
};

// The lava race: the map vote, the round controller, its lava, racers and HUD.
struct LavaLink {
    virtual ~LavaLink() = default;
    virtual void LMMapRandomSetInfo();
    virtual void Pause();
    virtual void Resume();
    virtual void EndGame(bool isWin);
    virtual void LavaStop();
    virtual void DestroyAllEnemy();
    virtual void HidePanel();
};

// The chase: its monster roster, the map's controller and its HUD.
struct ChaseLink {
    virtual ~ChaseLink() = default;
    virtual void ChaseModeMonsterPanelSetInfo();
    // MapTungTungController.ClearMapEntities on the loaded map.
    virtual void ClearMapEntities();
    virtual void HideChaseModePanel();
    // The map selection's Play for map `mapNumber` with the first three unlocked monsters: false (logged)
    // when the chase cannot start it.
    virtual bool PlayMap(int mapNumber);
    // MapTungTungController.SetNextGameMonster on the loaded map: its next periodic monster.
    virtual void SetNextGameMonster(MonsterType monsterType);
};

class ModeLinks {
public:
    // The registered link of each mode, or the logging base.
    static ColorRunLink& ColorRun();
    static PrisonLink& Prison();
    static HideAndSeekLink& HideAndSeek();
    static ToiletWarLink& ToiletWar();
    static RezuvHavenLink& RezuvHaven();
    static BikeMasterLink& BikeMaster();
    static SkarrowLink& Skarrow();
    static LavaLink& Lava();
    static ChaseLink& Chase();

    // Each returns true so that it can initialise a static.
    static bool Register(std::unique_ptr<ColorRunLink> link);
    static bool Register(std::unique_ptr<PrisonLink> link);
    static bool Register(std::unique_ptr<HideAndSeekLink> link);
    static bool Register(std::unique_ptr<ToiletWarLink> link);
    static bool Register(std::unique_ptr<RezuvHavenLink> link);
    static bool Register(std::unique_ptr<BikeMasterLink> link);
    static bool Register(std::unique_ptr<SkarrowLink> link);
    static bool Register(std::unique_ptr<LavaLink> link);
    static bool Register(std::unique_ptr<ChaseLink> link);
};

} // namespace shell
