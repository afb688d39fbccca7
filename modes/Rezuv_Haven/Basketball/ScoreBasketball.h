#pragma once
#include "engine/core/Behaviour.h"

namespace Rezuv_Haven {

// The hoop's trigger: a ball (tag "Basketball") falling into it is a basket.
class ScoreBasketball : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider* other) override;
};

} // namespace Rezuv_Haven
