#pragma once
#include "engine/core/Behaviour.h"

namespace skarrow {

// The course's end: every landing of the player on it opens the shared win panel with 1000 gold.
class SK_PlatfromFinish : public engine::Behaviour {
public:
    static constexpr int kGold = 1000;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void Win();
};

} // namespace skarrow
