#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class TweenAnimation;
}
namespace shell::Fennick_reskin {
class ReplayEvent;
}

namespace prison::Fennick_reskin {

// A ladder that a switch (or any restart) turns to its set orientation.
class VerticalLadder : public engine::Behaviour {
public:
    enum class RotateLadder { top = 0, down = 1, left = 2, right = 3 };
    static constexpr float kTurnSeconds = 1;

    RotateLadder rotateLadder = RotateLadder::down;

    void OnEnable() override;
    void OnDisable() override;
    void RotateLadderState();
    void OnRetry(shell::Fennick_reskin::ReplayEvent& e);
};

// Turns its ladders once, the first time the player walks in.
class LadderSwitch : public engine::Behaviour {
public:
    std::vector<engine::Ref<VerticalLadder>> verLedder;
    engine::Ref<engine::GameObject> blueSwitch;
    bool isOn = false;

    void OnTriggerEnter(engine::Collider* other) override;
};

class LadderController : public engine::Behaviour {
public:
    std::vector<engine::Ref<VerticalLadder>> verLedder;

    void TurnOnLadder();
};

// A moving gate that carries the player while he stands on it.
class GateMove : public engine::Behaviour {
public:
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};

} // namespace prison::Fennick_reskin

namespace prison {

// A carrying platform: the player rides under `posParent` while he stays on it.
class ParentObject : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> posParent;

    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};

// A cage trap: it drops on the player and rides with him while he stays in it.
class Ironcage : public engine::Behaviour {
public:
    engine::Ref<engine::TweenAnimation> anim; // the cage's authored tween (on a parent)

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
};

} // namespace prison
