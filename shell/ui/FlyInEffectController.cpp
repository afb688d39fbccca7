#include "shell/ui/FlyInEffectController.h"

#include "shell/manager/UIManager.h"

#include "framework/ui/UIPanel.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UIParticle.h"

#include <memory>

namespace shell::_marrowkin {
namespace {

// The effect field, or the interface's effect when the field is empty (kept for the next play).
engine::UIParticle* Resolve(engine::Ref<engine::UIParticle>& field,
                            engine::Ref<engine::UIParticle> UIManager::*fallback) {
    if (!field) {
        if (auto ui = UIManager::Instance()) field = (*ui).*fallback;
    }
    return field.get();
}

} // namespace

void FlyInEffectController::OnEnable() {
    Resolve(flyInCoinAttaction, &UIManager::flyInCoinAttaction);
}

void FlyInEffectController::PlayCoinAttaction(std::function<void()> onComplete) {
    Play(Resolve(flyInCoinAttaction, &UIManager::flyInCoinAttaction), std::move(onComplete));
}

void FlyInEffectController::PlayCoinAttaction_Haven(std::function<void()> onComplete) {
    Play(Resolve(flyInCoinAttaction_Haven, &UIManager::flyInCoinAttaction_haven), std::move(onComplete));
}

void FlyInEffectController::PlayCupAttaction(std::function<void()> onComplete) {
    Play(Resolve(flyInCupAttactionn, &UIManager::flyInCupAttactionn), std::move(onComplete));
}

void FlyInEffectController::Play(engine::UIParticle* effect, std::function<void()> onComplete) {
    if (!effect) {
        // Without an effect nothing would ever arrive: book now rather than never.
        engine::Debug::LogWarning("FlyInEffectController: no fly-in effect; completed at once");
        if (onComplete) onComplete();
        return;
    }
    if (auto* panel = effect->gameObject()->GetComponentInParent<framework::UIPanel>();
        panel && !panel->isVisible)
        panel->Show(true);
    // The listener goes with the notice it answers, before the delay: a second burst arriving within the
    // half second must not complete this play again.
    auto id = std::make_shared<int>(0);
    engine::Ref<engine::UIParticle> source = effect;
    *id = effect->onFirstArrived.AddListener(this, [this, id, source, onComplete = std::move(onComplete)] {
        if (source) source->onFirstArrived.RemoveListener(*id);
        engine::Tweens::DelayedCall(kDelayAfterArrival, [onComplete] {
            if (onComplete) onComplete();
        }).SetLink(this);
    });
    effect->Play();
}

} // namespace shell::_marrowkin
