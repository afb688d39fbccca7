#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

#include <vector>

namespace chase {

// A bot route of a chase map: its waypoints in walking order (authored).
class Route : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> waypoints;
};

} // namespace chase
