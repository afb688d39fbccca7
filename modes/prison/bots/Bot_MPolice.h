#pragma once
#include "modes/prison/bots/Bot.h"

namespace shell::Fennick_reskin {
class ReplayEvent;
}

namespace prison::Fennick_reskin {

class Sensor;

// A guard: asleep at his post until his sensor fires, then patrolling and chasing; every restart sends him
// back to his post asleep until the sensor fires again.
class Bot_MPolice : public Bot {
public:
    engine::Ref<Sensor> _sensor;        // authored: whose firing wakes him
    engine::Vector3 pos_start{0, 0, 0}; // where he stood at his first frame

    void OnEnable() override;
    void OnDisable() override;

    // The sensor's action: a brain when there is none, started.
    void WakeUp();
    void OnReplay(shell::Fennick_reskin::ReplayEvent& e);

protected:
    void FirstFrame() override;
};

} // namespace prison::Fennick_reskin
