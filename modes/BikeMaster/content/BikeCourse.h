#pragma once
#include "engine/core/Scene.h"

namespace BikeMaster {

// Scene 20's course: the road of 50 segments drawn from bike.json's seed, the water under it, the
// controller and the 51 checkpoints, each with its arch 3 m ahead of its respawn spot.
void BuildBikeCourse(engine::Scene scene);

} // namespace BikeMaster
