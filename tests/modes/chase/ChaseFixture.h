#pragma once
// The hub as the boot leaves it, with the chase player and camera the chase adds to it, and the way into a
// round on a map (the map selection's Play).
#include "../../shell/ui/HubWorld.h"

#include "modes/chase/ChasePlay.h"
#include "modes/chase/MapTungTungController.h"
#include "modes/chase/bots/TTBotController.h"
#include "modes/chase/monsters/MonsterController.h"
#include "modes/chase/player/FirstPersonController.h"
#include "modes/chase/player/TalvenorInputs.h"
#include "modes/chase/props/Booster.h"

#include "shell/datas/MonsterType.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"

#include <string>
#include <vector>

namespace chasetest {

using chase::MapTungTungController;
using chase::Talvenor::FirstPersonController;
using shell::MonsterType;

inline const std::vector<MonsterType> kRosterThree{MonsterType::TralaleloTralala, MonsterType::RozaRoviZizav,
                                                   MonsterType::BOMBARDIROCROCODILO};

class ChaseWorld : public hubtest::HubWorld {
protected:
    FirstPersonController* Player() const {
        return controller->chaseModePlayer
                   ? controller->chaseModePlayer->GetComponent<FirstPersonController>()
                   : nullptr;
    }
    MapTungTungController* Map() const { return MapTungTungController::Instance().get(); }

    // Play on map n; true once its controller has set the round up and the player stands at the start.
    bool Enter(int mapNumber, std::vector<MonsterType> monsters = kRosterThree) {
        if (!chase::PlayMap(mapNumber, std::move(monsters))) return false;
        if (!h.StepUntil([&] { return Map() != nullptr; }, 600)) return false;
        h.StepSeconds(0.3);
        return true;
    }
    // The way home's unload of the map scene.
    void Leave(int mapNumber) {
        engine::SceneManager::UnloadSceneAsync("TTH_Map" + std::to_string(mapNumber));
        h.Step(3);
    }
};

} // namespace chasetest
