#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <vector>

namespace prison {

class CheckPoint;

// The owner of the course's checkpoints, in course order (the list index is the checkpoint's ID). At its
// first frame it marks the checkpoints up to the saved one and puts the player on the saved one.
class CheckPointController : public engine::Behaviour {
public:
    std::vector<engine::Ref<CheckPoint>> listCheckPoint; // authored

    void Start() override;

    // The player onto the saved checkpoint: camera yaw, zero velocity, rotation, position.
    void SetPositionPlayer();
    // These move the saved checkpoint in memory only (never the store, never the states), then place the
    // player: one on (capped at the last), one back (raised to 0), the last.
    void NextCheckPoint();
    void BackCheckPoint();
    void lastIdCheckPoint();
    // Saved checkpoint / count * 100, truncated.
    int CheckPointPercent() const;

    // Authoring: IDs by list position, objects named "check_point_{i}".
    void Validate();

private:
    void MoveSaved(int checkPoint);
};

} // namespace prison
