/*
 * Connects named animation clip events to the code that carries them out. Awake registers one
 * callback per name; when a clip fires a name, the callback either runs a method here or goes
 * through ModeLinks to the mode that owns the effect. The refs held by the component decide which
 * events take effect: a body without a weapon or without playerChangeModel ignores those events.
 */
#include "shell/player/AnimationEvent.h"

#include "shell/manager/ModeLinks.h"
#include "shell/player/AnimatorParameters.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerAnimator.h"
#include "shell/player/PlayerBooster.h"

#include "engine/core/GameObject.h"
#include "shell/ui/StandIn.h"

#include "engine/core/Log.h"

namespace shell::Fennick_reskin {

void AnimationEvent::Awake() {
    // A player assigned beforehand is kept; the parent search only fills an empty ref.
    if (!player) player = GetComponentInParent<Player>();
    // The strings must equal the event names stored in the clips, so renaming one here cuts its
    // clip off from the code.
    AddAnimationEvent("StartAttack", [this] { StartAttack(); });
    AddAnimationEvent("EndAttack", [this] { EndAttack(); });
    AddAnimationEvent("StartShootBasketball", [this] { StartShootBasketball(); });
    AddAnimationEvent("FinishShootBasketball", [this] { FinishShootBasketball(); });

    // playerChangeModel is only a gate for the six player hammer events: it is tested but not
    // passed on. The lambdas capture this, so the test happens when the event fires, and a ref
    // assigned after Awake still counts.
    AddAnimationEvent("OpenHammer", [this] {
        if (playerChangeModel) ModeLinks::HideAndSeek().ActiveHammer(true);
    });
    AddAnimationEvent("CloseHammer", [this] {
        if (playerChangeModel) ModeLinks::HideAndSeek().ActiveHammer(false);
    });
    AddAnimationEvent("StartPlayerAttack", [this] {
        if (playerChangeModel) ModeLinks::HideAndSeek().SetHammerAttack(true);
    });
    AddAnimationEvent("EndPlayerAttack", [this] {
        if (playerChangeModel) ModeLinks::HideAndSeek().SetHammerAttack(false);
    });
    AddAnimationEvent("ActiveTrail", [this] {
        if (playerChangeModel) ModeLinks::HideAndSeek().SetHammerTrail(true);
    });
    AddAnimationEvent("DeactiveTrail", [this] {
        if (playerChangeModel) ModeLinks::HideAndSeek().SetHammerTrail(false);
    });

    // The bot events pass on the bot's object so that the mode knows which seeker to act on. The
    // raw pointer is read from the ref at each firing, not at registration.
    AddAnimationEvent("StartAttackBot",
                      [this] { ModeLinks::HideAndSeek().UpdateHammer(botSeekerState.get(), true); });
    AddAnimationEvent("EndAttackBot",
                      [this] { ModeLinks::HideAndSeek().EndAttackBot(botSeekerState.get()); });
    AddAnimationEvent("BotActiveTrail",
                      [this] { ModeLinks::HideAndSeek().SetBotTrails(botSeekerState.get(), true); });
    AddAnimationEvent("BotDeactiveTrail",
                      [this] { ModeLinks::HideAndSeek().SetBotTrails(botSeekerState.get(), false); });
    AddAnimationEvent("ActiveEffectHitBot",
                      [this] { ModeLinks::HideAndSeek().SetBotEffectHit(botSeekerState.get(), true); });
    AddAnimationEvent("DeactiveEffectHitBot",
                      [this] { ModeLinks::HideAndSeek().SetBotEffectHit(botSeekerState.get(), false); });
    // Makes the same call as StartAttackBot, so either event name turns the hammer update on.
    AddAnimationEvent("ActiveHammerUse",
                      [this] { ModeLinks::HideAndSeek().UpdateHammer(botSeekerState.get(), true); });
    AddAnimationEvent("DeactiveHammerUse",
                      [this] { ModeLinks::HideAndSeek().UpdateHammer(botSeekerState.get(), false); });
}

void AnimationEvent::StartAttack() {
    if (_playerWeapon) StandInCall("PlayerWeapons.StartAtk");
}

void AnimationEvent::EndAttack() {
    if (_playerWeapon) StandInCall("PlayerWeapons.EndAtk");
}

void AnimationEvent::StartShootBasketball() {
    ModeLinks::RezuvHaven().SetHasBasketball(false);
}

// Ends the throw by clearing the basketball animation before the booster part changes the
// skeleton. Each part is tested separately, so a player with only one of them still gets that
// half.
void AnimationEvent::FinishShootBasketball() {
    if (!player) return;
    if (player->playerAnimator) player->playerAnimator->Basketball(false);
    if (player->playerBooster) player->playerBooster->ChangeSkeleton();
}

} // namespace shell::Fennick_reskin
