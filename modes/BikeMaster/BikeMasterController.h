#pragma once
#include "shell/manager/GameBase.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <string>

namespace shell {
class BikeDieEvent;
}

namespace TrundleScripts {
class BicycleController;
}

namespace BikeMaster {

class CheckPointControllerBike;
class PlayerBike;

// The bike course's controller, a singleton of scene 20: it spawns the bike at the saved checkpoint,
// respawns it after each death and offers the ad break once a visit.
class BikeMasterController : public shell::GameBase<BikeMasterController> {
public:
    engine::Ref<TrundleScripts::BicycleController>
        bicycleController; // the current bike's, none while respawning
    // --- authored
    engine::Ref<CheckPointControllerBike> checkPointControllerBike;
    std::string bikePrefab = "Bike";
    bool isCanShowAds = true;
    float timeShowAds = 30; // s; nothing reads it
    float reamingTimeShowAds = 0;

    static constexpr float kSpawnDelay = 0.1f;    // s between a death and the new bike
    static constexpr float kControlsDelay = 0.2f; // s between the new bike and its controls

    PlayerBike* playerBike() const;
    engine::GameObject* bike() const { return bike_.get(); }

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void DestroyPlayer();
    void ShowBreakAds(int amount);
    void OnPlayerDied(shell::BikeDieEvent& e);
    void ExitBikeMasterMode();
    // Returns a pooled effect 2 s (unscaled) later; the controller outlives the bike that died.
    void ReturnSmokeLater(engine::GameObject* smoke);

    void SetInfo() override { GameBase::SetInfo(); }
    void StartGame() override { GameBase::StartGame(); }
    void LoadGame() override;

protected:
    void Init() override { GameBase::Init(); }

private:
    engine::IEnumerator SpawnPlayer();
    void StartSpawn();
    // The on-screen stick and the HUD's jump, away while a bike is being made.
    void ShowControls(bool show);

    engine::Ref<engine::GameObject> bike_;
    engine::Ref<PlayerBike> playerBike_;
    engine::Coroutine spawn_;
    bool listening_ = false;
};

} // namespace BikeMaster
