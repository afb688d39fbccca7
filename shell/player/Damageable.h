#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Signal.h"

#include <functional>

namespace shell::Fennick_reskin {

// A plain integer hit-point counter with a shield flag: the prison course's projectiles hurt the player
// through it.
class Damageable : public engine::Behaviour {
public:
    bool HasSheild = false;
    int HP = 3;                              // authored maximum
    int HPCur = 3;                           // current
    std::function<void(float)> acTakeDamage; // told HPCur / HP after a change
    engine::Signal<> acDie;                  // every listener is told, once per death

    virtual void TakeDamage(int damage);
    bool IsDie() const { return HPCur <= 0; }
    void SetInfo();
    void Revive();
    float HPPercent() const;
};

// Sends a blow through the counter's virtual slot.
struct DamageDealer {
    static void CauseDamage(Damageable* target, int damage) {
        if (target) target->TakeDamage(damage);
    }
};

} // namespace shell::Fennick_reskin
