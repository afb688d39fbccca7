/*
 * Locks and the keys that open them. The link between them is the player's `PickUpItemType`: a
 * broken cabinet or a touched key pick-up sets it to Key, and DoorKey::Process reads it. `status`
 * marks a cabinet or lock as used until its Reset, which restores poses remembered in Start, so
 * Start must run first. The visible steps are chained through delayed calls and tween callbacks,
 * which hold a Ref and test it because the object may be gone by then.
 */
#include "modes/prison/props/Locks.h"

#include "modes/prison/course/PrisonSave.h"

#include "shell/game_event/MessageEvent.h"
#include "shell/manager/SoundName.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerAnimator.h"

#include "framework/core/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace prison::Fennick_reskin {
namespace {

using shell::SoundName;
using shell::Fennick_reskin::PickUpItemType;

constexpr float kBreakDelay = 0.3f; // real seconds from the blow to the broken door
constexpr float kCollectDelay = 1;  // real seconds from the break to the key's flight
constexpr float kKeyFlight = 0.3f;  // seconds
const engine::Vector3 kAbovePlayer{0, 1, 0};

} // namespace

void Cabinet::Start() {
    if (key) point_start = key->transform()->position();
}

// Needs a non-null player holding the spoon. From the blow, the door breaks at 0.3 s, the key
// flies at 1.3 s and is hidden at about 1.6 s.
void Cabinet::Process(shell::Fennick_reskin::Player* player) {
    if (status || player->WeaponType != shell::WeaponType::Spoon) return;
    // Set before the waits, so another call during the animation does not strike again.
    status = true;
    if (player->playerAnimator) player->playerAnimator->Attack();
    const engine::Ref<Cabinet> self(this);
    const engine::Ref<shell::Fennick_reskin::Player> who(player);
    engine::Tweens::DelayedCall(kBreakDelay, [self, who] {
        if (!self) return;
        Shown(self->ef, true);
        Shown(self->cua, false);
        PlaySfx(SoundName::SfxBreakDoor);
        // A cabinet with no key still breaks open, but gives nothing.
        if (!self->key) return;
        Shown(self->key, true);
        // The key counts as held from the break on; the flight that follows is only for show.
        if (who) who->PickUpItemType = PickUpItemType::Key;
        engine::Tweens::DelayedCall(kCollectDelay, [self] {
            if (!self || !self->key) return;
            PlaySfx(SoundName::SfxCollectItem);
            const shell::Fennick_reskin::Player* player = SharedPlayer();
            // The target is fixed as the flight starts and does not follow the player: one at (4,
            // 0, 2) gives (4, 1, 2). With no player the key just rises 1 above its own place.
            const engine::Vector3 to =
                (player ? player->transform()->position() : self->point_start) + kAbovePlayer;
            const engine::Ref<engine::GameObject> key = self->key;
            engine::TweenMove(key->transform(), to, kKeyFlight).OnComplete([key] { Shown(key, false); });
        }).SetLink(self.get());
    }).SetLink(this);
}

void Cabinet::Reset() {
    status = false;
    Shown(cua, true);
    Shown(ef, false);
    if (key) {
        // A flight still running would move the key away again after it is put back.
        engine::KillTweens(key->transform());
        key->transform()->SetPosition(point_start);
        key->SetActive(false);
    }
}

void DoorKey::Start() {
    if (rotate) euler_start = rotate->localEulerAngles();
    if (_key) euler_key_start = _key->transform()->localEulerAngles();
}

void DoorKey::Process(shell::Fennick_reskin::Player* player) {
    if (status) return;
    if (player->PickUpItemType != PickUpItemType::Key) {
        framework::EventManager::Instance().Raise(
            shell::Fennick_reskin::MessageEvent("Find the Key", engine::Color(1, 0, 0, 1)));
        return;
    }
    // Set only once the key is accepted, so a player turned away can come back with it.
    status = true;
    // Listeners run as the key starts to turn, before the door moves, and also when `_key` is
    // unset; in that case nothing below happens, the door's swing included.
    action.Invoke();
    if (!_key) return;
    _key->SetActive(true);
    const engine::Ref<DoorKey> self(this);
    engine::TweenLocalRotate(_key->transform(), euler_key, kKeyTurnSeconds).OnComplete([self] {
        if (!self) return;
        // `speed_rotate` is a duration: with the default 1, the door is fully open 1.5 s after the
        // key went in.
        if (self->rotate)
            engine::TweenLocalRotate(self->rotate.get(), self->euler, self->speed_rotate)
                .SetEase(engine::Ease::Linear);
        PlaySfx(SoundName::SfxdoorOpen);
        Shown(self->_key, false);
    });
}

void DoorKey::Reset() {
    if (rotate) {
        // Stop the swing before setting the closed angles, or it would carry on from its next
        // step.
        engine::KillTweens(rotate.get());
        rotate->SetLocalEulerAngles(euler_start);
    }
    status = false;
    if (_key) {
        engine::KillTweens(_key->transform());
        _key->SetActive(false);
        _key->transform()->SetLocalEulerAngles({euler_key_start.x, euler_key_start.y, 0});
    }
}

// Starting from zero makes the pop play on each activation. It settles at scale 1.2 whatever scale
// was set before.
void KeyDoor::OnEnable() {
    transform()->SetLocalScale(engine::Vec3::zero);
    engine::TweenScale(transform(), 1.2f, 0.1f).SetEase(engine::Ease::OutBack);
}

void KeyDoor::OnTriggerEnter(engine::Collider* other) {
    shell::Fennick_reskin::Player* player = PlayerOf(other, gameObject()->name);
    if (!player) return;
    // Given before the flight, so the player can use the key at once; the 0.2 s move goes to where
    // the player stood at the touch.
    player->PickUpItemType = PickUpItemType::Key;
    const engine::Ref<engine::GameObject> self(gameObject());
    engine::TweenMove(transform(), player->transform()->position(), 0.2f).OnComplete([self] {
        Shown(self, false);
    });
}

} // namespace prison::Fennick_reskin
