/*
 * Takes hits off a counter and reports the remaining share, then the death.
 */
#include "shell/player/Damageable.h"

namespace shell::Fennick_reskin {

void Damageable::TakeDamage(int damage) {
    // With HP 3, blows of 1 report 2/3, 1/3 and 0, then raise acDie; a fourth stops here.
    if (HasSheild || HPCur <= 0) return;
    HPCur -= damage;
    if (acTakeDamage) acTakeDamage(HPPercent());
    if (HPCur <= 0) acDie.Invoke();
}

void Damageable::SetInfo() {
    HasSheild = false;
    HPCur = HP;
}

void Damageable::Revive() {
    HPCur = HP;
    if (acTakeDamage) acTakeDamage(1.0f);
}

float Damageable::HPPercent() const {
    return HP != 0 ? static_cast<float>(HPCur) / static_cast<float>(HP) : 0.f;
}

} // namespace shell::Fennick_reskin
