#pragma once
#include "framework/core/Singleton.h"

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

#include <vector>

namespace shell::Fennick_reskin {
class Player;
}

namespace skarrow {

class SkarrowCheckpoint;
class SkarrowStage;

// The course's progress: which checkpoint is the respawn point, its save, and the route sections. A
// singleton of the course scene, gone with it.
class SkarrowStageManager : public framework::Singleton<SkarrowStageManager> {
public:
    int CurrentStageIndex = 0;
    engine::Vector3 target{0, 0, 0}; // authored; the course logic does not read it
    std::vector<engine::Ref<SkarrowCheckpoint>> checkpoints;
    std::vector<engine::Ref<SkarrowStage>> _listStage;
    engine::Ref<shell::Fennick_reskin::Player> player;

    const std::vector<engine::Ref<SkarrowCheckpoint>>& Checkpoints() const { return checkpoints; }

    void StartUp();
    engine::IEnumerator DoStartUp();
    void SetStage(int stage);
    void SetPositionPlayer();
    void UpdateProgressStage();
    void SkipToNextCheckpoint();
    void SkipToCheckpoint(int checkpointId);
    void BackToBeforeCheckpoint();
    SkarrowCheckpoint* GetCheckpoint(int id) const;
    SkarrowCheckpoint* GetCheckpointById(int id) const { return GetCheckpoint(id); }
    // None for an index outside the list.
    SkarrowStage* GetStagebyIndex(int index) const;
    std::vector<SkarrowStage*> GetStagesWithWaypoints() const;

    // The saved level as a place in the list: a save beyond the course reads as its last checkpoint.
    int ClampedIndex(int level) const;

protected:
    void Init() override {}

private:
    void MoveTo(int index);
};

} // namespace skarrow
