#pragma once
#include "shell/datas/CheckPointState.h"

#include "engine/core/Behaviour.h"

namespace engine {
class Collider;
class GameObject;
} // namespace engine

namespace BikeMaster {

// One numbered checkpoint of the bike course: a trigger arch that saves and pays when the bike rides into
// it further along than the saved checkpoint.
class CheckPointBike : public engine::Behaviour {
public:
    // --- authored
    int ID = 0; // its index in the course's list
    CheckPointState checkPointState = CheckPointState::none;
    engine::Ref<engine::GameObject> vfxComplete;
    engine::Ref<engine::GameObject> redFlag;
    engine::Ref<engine::GameObject> greenFlag;

    static constexpr int kFinish = 50;       // the checkpoint that pays the course and starts it over
    static constexpr int kGold = 50;         // a checkpoint's pay
    static constexpr int kFinishGold = 1000; // the finish's
    static constexpr int kCupsPerCheckpoint = 5;
    static constexpr int kBreakGold = 10; // the ad break's offer

    void OnTriggerEnter(engine::Collider* other) override;

    void SetInfo(int check_point_completed);
    void SetID(int id) { ID = id; }
    void SaveState();
    void ProcessSave();

private:
    void ShowCompleted(bool completed);
};

} // namespace BikeMaster
