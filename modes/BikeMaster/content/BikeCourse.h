#pragma once
#include "engine/core/Scene.h"

namespace BikeMaster {

// Scene 20's course: the controller, the checkpoint list and its checkpoints along the road, the water
// under it. The scene table takes it once the bicycle rides.
void BuildBikeCourse(engine::Scene scene);

} // namespace BikeMaster
