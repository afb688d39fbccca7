/*
 * Turns a hit on a wall or a door into a single lasting break: renderer and collider off, effect
 * on. Both overrides test isState first and end in the base Process that sets it, so later hits do
 * nothing.
 */
#include "modes/prison/weapons/Breakables.h"

#include "modes/prison/bots/Bot.h"
#include "modes/prison/props/Sensor.h"

#include "shell/manager/SoundName.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace prison::Fennick_reskin {

void BreakBrick::Process() {
    if (isState) return;
    if (mesh) mesh->SetEnabled(false);
    const bool letsOut = shouldTriggerBot && bot;
    // The local position is copied unchanged, so bot and brick need the same parent, or parents
    // placed alike, for the two to meet.
    if (letsOut) {
        // Placed before it shows, so that its agent seats at the brick.
        bot->transform()->SetLocalPosition(transform()->localPosition());
        Shown(botObject ? botObject : engine::Ref<engine::GameObject>(bot->gameObject()), true);
    }
    if (_collider) _collider->SetEnabled(false);
    Shown(effe, true);
    if (letsOut) bot->shouldChasePlayer = true;
    BreakProcess::Process();
}

void DoorBreak::Process() {
    if (isState) return;
    PlaySfx(shell::SoundName::SfxBreakDoor);
    if (_meshRenderer) _meshRenderer->SetEnabled(false);
    if (_collider) _collider->SetEnabled(false);
    Shown(effe, true);
    // The delayed call gets its own copy of the Ref, so it does not reach through the door to find
    // the spoon.
    const engine::Ref<engine::GameObject> goes = spoon;
    engine::Tweens::DelayedCall(kSpoonGoes, [goes] { Shown(goes, false); }).SetLink(this);
    BreakProcess::Process();
}

} // namespace prison::Fennick_reskin
