/*
 * Three hazards that answer the player's touch: a mine, a trapped chest and a stair that gives
 * way. Each OnTriggerEnter asks PlayerOf who came in, then changes the scene at once or through
 * tweens, and the matching Reset puts it back. Mine and chest both end in Explode, which asks
 * Shielded before it kills. Chest and stair are put back to poses remembered in Start, so Start
 * has to run before their first Reset.
 */
#include "modes/prison/props/Hazards.h"

#include "modes/prison/course/PrisonSave.h"

#include "shell/manager/SoundName.h"
#include "shell/player/BoosterType.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerBooster.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MaterialTweens.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace prison::Fennick_reskin {
namespace {

using shell::SoundName;
using shell::Fennick_reskin::PopupType;

// The shield is read at the moment of the blast, so one that starts during the chest's delay still
// counts.
void Explode(shell::Fennick_reskin::Player& player) {
    if (!Shielded(player)) player.Die(PopupType::Revive);
}

} // namespace

// A player without a `playerBooster` counts as unshielded; the null test has to stay first.
bool Shielded(const shell::Fennick_reskin::Player& player) {
    return player.playerBooster &&
           player.playerBooster->BoosterUse(shell::Fennick_reskin::BoosterType::shield);
}

// A shield spares the player but not the mine: effect, sound and hiding come before Explode, so
// the mine is spent until Reset either way.
void Boom::OnTriggerEnter(engine::Collider* other) {
    shell::Fennick_reskin::Player* player = PlayerOf(other, gameObject()->name);
    if (!player) return;
    staus = true;
    Shown(ef, true);
    PlaySfx(SoundName::SfxBoom);
    if (meshRenderer) meshRenderer->SetEnabled(false);
    if (_collider) _collider->SetEnabled(false);
    Explode(*player);
}

void Boom::Reset() {
    staus = false;
    Shown(ef, false);
    if (meshRenderer) meshRenderer->SetEnabled(true);
    if (_collider) _collider->SetEnabled(true);
}

void Chest::Start() {
    if (_lap) euler_start = _lap->localEulerAngles();
}

// The lid takes 0.5 s and the bomb waits 1 s more, so the blast comes about 1.5 s after the entry.
// It asks for the shared player again then and checks no distance, so walking away does not help.
void Chest::OnTriggerEnter(engine::Collider* other) {
    if (!PlayerOf(other, gameObject()->name) || !_lap) return;
    const engine::Ref<Chest> self(this);
    engine::TweenLocalRotate(_lap.get(), euler, kLidSeconds).OnComplete([self] {
        if (!self) return;
        Shown(self->efGlow, false);
        engine::Tweens::DelayedCall(kBombDelay, [self] {
            if (!self) return;
            Shown(self->boom, false);
            Shown(self->ef, true);
            PlaySfx(SoundName::SfxBoom);
            if (shell::Fennick_reskin::Player* player = SharedPlayer()) Explode(*player);
        }).SetLink(self.get());
    });
}

void Chest::Reset() {
    Shown(boom, true);
    Shown(ef, false);
    Shown(efGlow, true);
    if (_lap) {
        // The lid's tween goes first, or its next step would write over the closed angles.
        engine::KillTweens(_lap.get());
        _lap->SetLocalEulerAngles(euler_start);
    }
}

void EnemaStair::Start() {
    pos_start = transform()->localPosition();
}

namespace {

// The renderer's own materials, its first one made even when it draws the default.
const std::vector<std::shared_ptr<engine::Material>>& OwnMaterials(engine::MeshRenderer& r) {
    // Called for its effect, not its result; it has to come before materials() is read.
    r.material();
    return r.materials();
}

} // namespace

void EnemaStair::OnTriggerEnter(engine::Collider* other) {
    if (!PlayerOf(other, gameObject()->name)) return;
    // The callbacks hold this copy instead of `this`, and test it because the collider may be gone
    // by then.
    const engine::Ref<engine::Collider> collider = _collider;
    for (const engine::Ref<engine::MeshRenderer>& r : _meshRenderers) {
        if (!r) continue;
        for (const std::shared_ptr<engine::Material>& m : OwnMaterials(*r))
            engine::TweenFade(m, 0, kFadeSeconds).SetEase(engine::Ease::Linear).OnComplete([collider] {
                if (collider) collider->SetEnabled(false);
            });
    }
    // The sink waits for the fade, so the stair is gone from sight at 0.5 s and down at 1 s. The
    // target is taken from the remembered height (3 gives 1), so a second entry does not sink it
    // deeper.
    engine::TweenLocalMoveY(transform(), pos_start.y - kSink, kFadeSeconds).SetDelay(kFadeSeconds);
}

void EnemaStair::Reset() {
    for (const engine::Ref<engine::MeshRenderer>& r : _meshRenderers) {
        if (!r) continue;
        for (const std::shared_ptr<engine::Material>& m : OwnMaterials(*r))
            engine::TweenFade(m, 1, 1);
    }
    if (_collider) _collider->SetEnabled(true);
    // Also ends a sink still waiting out its delay, which would otherwise pull the stair down
    // after the reset.
    engine::KillTweens(transform());
    transform()->SetLocalPosition(pos_start);
}

} // namespace prison::Fennick_reskin
