#pragma once
#include "shell/manager/GameType.h"

#include "engine/core/Behaviour.h"

namespace shell {

// A trigger zone that opens the prison course (scene 3) the first time the player enters it.
class MapSelect : public engine::Behaviour {
public:
    GameType gameType = GameType::None; // authored; the zone always opens the prison course
    bool hasTriggered = false;

    void OnTriggerEnter(engine::Collider* other) override;
};

} // namespace shell
