#include "shell/ui/CupPanel.h"

#include "shell/manager/GameManager.h"

#include "framework/core/EventManager.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

namespace shell {

namespace {
constexpr float kPulseScale = 1.5f;
constexpr float kPulseHalfSeconds = 0.2f;
} // namespace

void CupPanel::Start() {
    ShowRank();
}

// Adding twice is ignored by the bus, so re-enabling never doubles the pulse.
void CupPanel::OnEnable() {
    framework::EventManager::Instance().AddListener(this, &CupPanel::OnAddCup);
}

void CupPanel::OnDestroy() {
    framework::EventManager::Instance().RemoveListener(this, &CupPanel::OnAddCup);
}

void CupPanel::ShowRank() {
    auto gm = GameManager::Instance();
    if (txGold && gm) txGold->SetText("#" + std::to_string(gm->GetRank()));
}

// The pulse returns to the colour the text had when it began; a pulse started during another one
// captures the other's in-between colour and ends on it.
void CupPanel::OnAddCup(AddCupEvent&) {
    ShowRank();
    engine::Text* text = txGold.get();
    if (!text) return;
    const engine::Color from = text->color();
    engine::Tweens::Sequence()
        .Append(engine::TweenScale(text->transform(), kPulseScale, kPulseHalfSeconds))
        .Join(engine::TweenColor(text, engine::Color(0, 1, 0, 1), kPulseHalfSeconds))
        .Append(engine::TweenScale(text->transform(), 1.f, kPulseHalfSeconds))
        .Join(engine::TweenColor(text, from, kPulseHalfSeconds))
        .OnComplete([self = engine::Ref<CupPanel>(this)] {
            if (self) self->ShowRank();
        })
        .SetLink(this);
}

} // namespace shell
