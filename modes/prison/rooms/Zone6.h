#pragma once
#include "modes/prison/props/Sensor.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine
namespace shell::Fennick_reskin {
class Player;
class ReplayEvent;
} // namespace shell::Fennick_reskin

namespace prison {

class Buss;

// A sensor that starts the boss music and wakes whatever hangs on its action, once until a replay
// re-arms it.
class TriggerBoss : public Fennick_reskin::Sensor {
public:
    void Process(shell::Fennick_reskin::Player* player) override;
};

// The bus yard: hands the player the spoon, sets its rewards up again on a replay from its checkpoint, and
// runs the bus ride.
class Zone6 : public engine::Behaviour {
public:
    static constexpr float kCameraBackAfter = 5; // seconds of real time, after the boss

    int ID = 0; // authored: the zone's checkpoint
    engine::Ref<prison::Buss> Buss;
    engine::Ref<Fennick_reskin::Sensor> Sensor; // re-armed by a replay
    engine::Ref<engine::GameObject> DoorActionBot, arrow, bazookaReward, robotReward;
    engine::Ref<engine::GameObject> camFollowBus;
    engine::Ref<engine::Transform> pointOutBus;
    engine::Ref<shell::Fennick_reskin::Player> player;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnReplay(shell::Fennick_reskin::ReplayEvent& e);
    void BusReadyOut();
    void BusIn();
    // The zone's end-of-boss step; nothing drives it.
    void OnBossDie();

private:
    void GiveSpoon();
    void CameraOnPlayer();
};

// The boss health widget closed, when the course's HUD has one.
void CloseBossBars();

} // namespace prison
