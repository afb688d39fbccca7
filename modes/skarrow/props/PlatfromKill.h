#pragma once
#include "engine/core/Behaviour.h"

namespace skarrow {

// A deadly surface of the course: the player dies on it and is back on the checkpoint 2 s later; an ally
// runner touching it goes back to the pool. A door explodes as it kills.
class PlatfromKill : public engine::Behaviour {
public:
    bool isCheckDie = false;
    bool IsDoor = false; // authored

    void OnCollisionEnter(const engine::Collision& collision) override;
    void CheckDie();
};

} // namespace skarrow
