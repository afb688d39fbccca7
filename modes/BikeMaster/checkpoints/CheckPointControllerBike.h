#pragma once
#include "engine/core/Behaviour.h"

#include <vector>

namespace BikeMaster {

class CheckPointBike;

// The course's checkpoints in order (a checkpoint's place is its ID), the saved checkpoint's place on the
// HUD's bar, the rewarded skip and the bike's placement at the saved checkpoint.
class CheckPointControllerBike : public engine::Behaviour {
public:
    // --- authored
    std::vector<engine::Ref<CheckPointBike>> listCheckPoint;
    int CurrentStageIndex = 0;

    void Start() override;

    void SetPositionPlayer();
    void NextCheckPoint();
    void BackCheckPoint();
    void lastIdCheckPoint();
    int CheckPointPercent() const;
    void Validate();
    void UpdateProgressStage();
    void ResetAllCheckpoints();

    int Count() const { return static_cast<int>(listCheckPoint.size()); }

    // The saved checkpoint ("c_p"), 0 without a save root.
    static int Saved();
    static void SetSaved(int checkPoint);
};

} // namespace BikeMaster
