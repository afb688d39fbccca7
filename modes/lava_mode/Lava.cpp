/*
 * Takes the lava plane through a round with a HUD countdown and two chained tweens. Rise waits on
 * the HUD, BeginRise turns the colliders on and starts the climb, and RiseComplete waits out the
 * grace time before it has the controller end the round. Both tweens are members, so Stop, Pause
 * and Resume reach whichever stage is running.
 */
#include "modes/lava_mode/Lava.h"

#include "modes/lava_mode/LMGameController.h"
#include "modes/lava_mode/ui/LMInGamePanel.h"

#include "shell/player/Player.h"
#include "shell/player/PlayerHealth.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace lava_mode::LavaMode {

void Lava::Start() {
    // Rise may have called this already; a second run would take a moved position as the start
    // point and switch the colliders off again.
    if (_hasStart) return;
    _pointStart = transform()->position();
    _hasStart = true;
    SetBurning(false);
}

// Under the floor the lava must touch nobody: a racer landing from its spawn point sinks into the floor
// further than the 0.05 m between them.
void Lava::SetBurning(bool on) {
    for (engine::Collider* c : gameObject()->GetComponents<engine::Collider>())
        c->SetEnabled(on);
}

void Lava::Rise(int timeWait, int timeRise) {
    if (!_isRise) return;
    Stop();
    Start(); // the start point is kept even when the rise comes before the first frame
    LMInGamePanel* hud = LMInGamePanel::Current();
    // Without a HUD nothing measures the wait, so the rise begins at once and timeWait goes
    // unused.
    if (!hud) {
        BeginRise(timeRise);
        return;
    }
    engine::Ref<Lava> self(this);
    hud->CountDown("The floor will become lava in", static_cast<float>(timeWait), "seconds",
                   [self, timeRise] {
                       if (self) self->BeginRise(timeRise);
                   });
}

void Lava::BeginRise(int timeRise) {
    SetBurning(true);
    // The number shown runs to the win, not to the end of the climb: a 10 s rise shows 13.
    if (LMInGamePanel* hud = LMInGamePanel::Current())
        hud->CountDown("The floor is lava for", static_cast<float>(timeRise) + kGraceSeconds, "more seconds",
                       {});
    // Without a target the lava keeps its height, but the tween still leads on to the win.
    const float height = _target ? _target->position().y : transform()->position().y;
    _tweenRise = engine::Tween(engine::TweenMoveY(transform(), height, static_cast<float>(timeRise))
                                   .SetEase(engine::Ease::Linear)
                                   .OnComplete([this] { RiseComplete(); })
                                   .id());
}

void Lava::RiseComplete() {
    _tweenDelayTime = engine::Tweens::DelayedCall(kGraceSeconds, [] {
                          const auto controller = LMGameController::Instance();
                          if (!controller) return;
                          // Stops the drain first, because EndGame picks the panel by the player's
                          // health.
                          if (auto* player = controller->Player(); player && player->playerHealth)
                              player->playerHealth->SetIsPauseDrain(true);
                          controller->EndGame(true);
                      }).SetLink(this);
}

void Lava::Stop() {
    _tweenRise.Kill();
    _tweenDelayTime.Kill();
}

void Lava::Pause() {
    _tweenRise.Pause();
    _tweenDelayTime.Pause();
}

void Lava::Resume() {
    _tweenRise.Play();
    _tweenDelayTime.Play();
}

void Lava::ResetToStart() {
    // Until Start has run, _pointStart is only the zero vector and no place to return to.
    if (!_hasStart) return;
    transform()->SetPosition(_pointStart);
    SetBurning(false);
}

} // namespace lava_mode::LavaMode
