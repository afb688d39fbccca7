#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace shell::Fennick_reskin {

// A pooled food shot of the bazooka; the prison course implements it and gives it back to the pool.
class Bullet : public engine::Behaviour {
public:
    static constexpr int kBulletTypes = 8; // food kinds 0..7
    // Arms the shot: its food kind and where it flies (not normalised).
    virtual void SetInfo(int bulletType, engine::Vector3 direction) = 0;
};

} // namespace shell::Fennick_reskin
