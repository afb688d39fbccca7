#pragma once
#include "shell/player/TWIDamageable.h"

namespace engine {
class Transform;
}

namespace shell {

// Something the toilet war's fighters can aim at: bosses, bots and the shared player.
class TWIAttackTarget {
public:
    virtual ~TWIAttackTarget() = default;
    virtual engine::Transform* GetTransform() = 0;
    virtual TWIDamageable* GetDamageable() = 0;
    virtual bool IsDie() = 0;
    virtual bool CheckRevive() = 0;
    virtual float GetSpeedMove() = 0;
    virtual bool GetShield() = 0;
    virtual engine::Transform* GetCenterTransform() = 0;
    virtual void UpdateHp() = 0;
};

} // namespace shell
