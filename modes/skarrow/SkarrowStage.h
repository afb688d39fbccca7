#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

#include <vector>

namespace skarrow {

// One route section of the course: the points an AI runner walks through, in order. Authored in the
// course scene; its Id is its place in the stage manager's list, given at start-up.
class SkarrowStage : public engine::Behaviour {
public:
    std::vector<engine::Vector3> waypoints;
    int Id = 0;
};

} // namespace skarrow
