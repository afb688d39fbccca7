/*
 * Shows one randomly drawn food model and takes the box out of play for a while each time ToUp is
 * called. ToUp switches off the collider, glow and model, and Rewin's delayed call switches the
 * same three on again.
 */
#include "modes/prison/weapons/Ammobox.h"

#include "modes/prison/props/Sensor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

namespace prison::Fennick_reskin {

void Ammobox::Start() {
    for (const auto& skin : skins)
        Shown(skin, false);
    if (skins.empty()) return;
    // With 3 skins the index is 0, 1 or 2. The empty list has already returned, as there would be
    // nothing to draw.
    objCur = skins[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(skins.size())))];
    Shown(objCur, true);
}

void Ammobox::ToUp() {
    if (_collider) _collider->SetEnabled(false);
    Shown(ef, false);
    Shown(objCur, false);
    Rewin();
}

void Ammobox::Rewin() {
    const engine::Ref<Ammobox> self(this);
    engine::Tweens::DelayedCall(kBackAfter, [self] {
        if (!self) return;
        if (self->_collider) self->_collider->SetEnabled(true);
        Shown(self->objCur, true);
        Shown(self->ef, true);
    }).SetLink(this);
}

} // namespace prison::Fennick_reskin
