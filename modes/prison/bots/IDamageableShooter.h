#pragma once

namespace prison::Fennick_reskin {

// What thrown food hurts (the chef).
class IDamageableShooter {
public:
    virtual ~IDamageableShooter() = default;
    virtual bool IsDie() = 0;
    virtual void TakeDamage(float damage) = 0;
};

} // namespace prison::Fennick_reskin
