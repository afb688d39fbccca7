#pragma once
#include "shell/manager/GameType.h"

#include "engine/core/Behaviour.h"

namespace Rezuv_Haven {

// An arch in the town whose trigger leaves the haven and launches another mode. It switches itself off
// on use and comes back with the scene on the next visit.
class PortalTele : public engine::Behaviour {
public:
    shell::GameType gameType = shell::GameType::None; // authored

    void OnTriggerEnter(engine::Collider* other) override;

private:
    void LeaveHaven();
    void Launch();
};

} // namespace Rezuv_Haven
