#pragma once
#include "modes/BikeMaster/content/BikeTuning.h"

#include <vector>

namespace BikeMaster {

enum class RoadKind { Straight, Bend, Ramp, Bridge, Gap, Pit, Chute };

// One stretch of road from checkpoint `index` to the next. It leaves its checkpoint straight ahead along
// +z and comes back to +z before the next one; `x0` and `x1` are the road's middle at either end.
struct RoadSegment {
    int index = 0;
    RoadKind kind = RoadKind::Straight;
    float z0 = 0, length = 0;
    float x0 = 0, x1 = 0;
    float gapStart = 0, gapLength = 0; // from z0, for a gap
    bool pitLeft = false;              // which half of the road a pit takes
    bool rails = false;

    float z1() const { return z0 + length; }
};

// The course's road, drawn from the tuning's seed: the same seed gives the same road.
std::vector<RoadSegment> PlanRoad(const BikeTuning& tuning);

} // namespace BikeMaster
