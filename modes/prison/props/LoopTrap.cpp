/*
 * Moves traps back and forth for as long as their tweens live. Out and Back each start the other
 * on completion, so one call to TrapInfo::Start keeps a row going, and OnSoundTrap switches the
 * sound of all rows.
 */
#include "modes/prison/props/LoopTrap.h"

#include "modes/prison/events/TrapSoundEvent.h"

#include "framework/core/EventManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace prison::Fennick_reskin {

// The place is read before Out, because Back returns to it.
void TrapInfo::Start(engine::Ref<engine::AudioSource> audioSource, bool enableSound) {
    _audioSource = std::move(audioSource);
    shouldPlaySound = enableSound;
    if (!trap) return;
    start = trap->localPosition();
    Out();
}

// With waits of 1 s and 2 s and moves of 0.5 s and 1 s, a full lap takes 4.5 s.
void TrapInfo::Out() {
    if (!trap) return;
    engine::TweenLocalMove(trap.get(), end, start_speed)
        .SetDelay(start_delay)
        .SetEase(engine::Ease::Linear)
        .OnStart([this] {
            // The flag is read here on each lap, so UpdateSound takes effect from the next way out
            // and does not stop a clip already playing.
            if (_audioSource && shouldPlaySound) _audioSource->Play();
        })
        .OnComplete([this] { Back(); });
}

void TrapInfo::Back() {
    if (!trap) return;
    engine::TweenLocalMove(trap.get(), start, end_speed)
        .SetDelay(end_delay)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { Out(); });
}

void LoopTrap::Start() {
    _audioSource = GetComponent<engine::AudioSource>();
}

void LoopTrap::OnEnable() {
    framework::EventManager::Instance().AddListener(this, &LoopTrap::OnSoundTrap);
}

void LoopTrap::OnDisable() {
    framework::EventManager::Instance().RemoveListener(this, &LoopTrap::OnSoundTrap);
}

void LoopTrap::OnDestroy() {
    // A started cycle calls back into its row, which goes with this component.
    for (const TrapInfo& info : TrapInfos)
        if (info.trap) engine::KillTweens(info.trap.get());
}

void LoopTrap::OnSoundTrap(TrapSoundEvent& e) {
    for (TrapInfo& info : TrapInfos)
        info.UpdateSound(e.EnableSound());
}

} // namespace prison::Fennick_reskin
