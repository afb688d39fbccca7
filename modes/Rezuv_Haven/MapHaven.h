#pragma once
#include "engine/core/Behaviour.h"

namespace Rezuv_Haven {

// The town's root: shows the haven's HUD when the scene is made.
class MapHaven : public engine::Behaviour {
public:
    void Awake() override;
};

} // namespace Rezuv_Haven
