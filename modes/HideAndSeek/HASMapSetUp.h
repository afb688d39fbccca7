#pragma once
#include "modes/HideAndSeek/HASTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace HideAndSeek {

// The round owner of scene 19: picks the map, spawns the bots, runs the round's state machine with its two
// countdowns, shows the winner's popup and restarts by reloading the scene. It lives with the scene.
class HASMapSetUp : public engine::Behaviour {
public:
    HideAndSeekState hideAndSeekState = HideAndSeekState::SelectType;
    int numberHidderSpawn = 4, numberSeekerSpawn = 2;
    HideAndSeek::MapType mapType = HideAndSeek::MapType::map1;
    bool isTime = false;
    // One entry per map: its children are the waypoints, seeker and hider spawn points of that map.
    std::vector<engine::Ref<engine::GameObject>> parrentMove, parrentSpawnSeeker, parrentSpawnHidder;
    std::vector<engine::Vector3> listBotSpawnSeeker, listBotSpawnHidder, listBotMove;
    std::vector<engine::Ref<engine::GameObject>> listMap;
    // Every live participant of each side, the player's own object included.
    std::vector<engine::Ref<engine::GameObject>> listHidder, listSeeker;
    float timeWait = 10, timeStart = 60; // seconds, spent once per scene load
    std::vector<engine::Ref<engine::GameObject>> listModel;
    engine::Ref<engine::GameObject> parentPool;
    std::vector<engine::Ref<engine::GameObject>> listUse;

    HASMapSetUp();

    HideAndSeekState HideAndSeekStates() const { return hideAndSeekState; }
    void ChangeStateMap(HideAndSeekState newState) { hideAndSeekState = newState; }
    HideAndSeek::MapType MapTypes() const { return mapType; }

    void Awake() override { SetInfo(); }
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override { ReloadScene(); }

    void SetInfo();
    void RandomMap();
    void GetAllPosMove();
    void GetAllPosSpawnHidder();
    void GetAllPosSpawnSeeker();
    void SpawnCharacter();
    void SetPosPlayer();
    void SetText(const std::string& text);
    void ReturnAllToPool();
    void ActiveFalseMap();
    void ReloadScene();

    // Whether the round is still undecided (a catch or a last hider can still end it).
    bool IsUndecided() const;

private:
    engine::IEnumerator FirstFrame();
    void UpdateHuds();
};

} // namespace HideAndSeek
