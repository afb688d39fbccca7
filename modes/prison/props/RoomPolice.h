#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <vector>

namespace shell::Fennick_reskin {
class ReplayEvent;
}

namespace prison::Fennick_reskin {

// Puts a room back when the player restarts at its checkpoint: the player's carried box and key go, then
// every prop below it that was active at its first frame resets, in hierarchy order.
class RoomPolice : public engine::Behaviour {
public:
    int ID = 0; // authored: the checkpoint whose restart resets this room
    std::vector<engine::Ref<engine::Component>> sensors; // the ISensor components found at its first frame

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnReset(shell::Fennick_reskin::ReplayEvent& e);

private:
    void Collect(engine::GameObject* go);
};

} // namespace prison::Fennick_reskin
