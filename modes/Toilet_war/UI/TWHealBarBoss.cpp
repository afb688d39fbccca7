#include "modes/Toilet_war/UI/TWHealBarBoss.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Toilet_war {

void TWHealBarBoss::SetHealBar(float value, float maxValue) {
    // A maximum of 0 shows an empty bar rather than dividing by it.
    if (healBar) healBar->SetFillAmount(maxValue > 0 ? value / maxValue : 0);
}

void TWHealBarBoss::ShowHealBar(bool isActive) {
    if (groupHpBar) groupHpBar->SetActive(isActive);
}

} // namespace Toilet_war
