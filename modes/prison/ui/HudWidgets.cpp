/*
 * Drives three screen widgets from signals that come from outside. The notice line hears messages
 * only between OnEnable and OnDisable, so the two must stay paired. SetInfo fills the boss bars
 * once, after which they move through the acTakeDamage callbacks it puts on both Damageables. The
 * hint needs no state beyond its object being active.
 */
#include "modes/prison/ui/HudWidgets.h"

#include "shell/game_event/MessageEvent.h"
#include "shell/player/Damageable.h"

#include "framework/core/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

namespace prison::Fennick_reskin {

void NotificationPanel::OnEnable() {
    framework::EventManager::Instance().AddListener(this, &NotificationPanel::OnMSG);
}

void NotificationPanel::OnDisable() {
    framework::EventManager::Instance().RemoveListener(this, &NotificationPanel::OnMSG);
}

void NotificationPanel::OnMSG(shell::Fennick_reskin::MessageEvent& e) {
    // The hide still pending from the last message goes first; left running, it would switch this
    // newer text off too early.
    tweener.Kill();
    if (!txmsg) return;
    engine::GameObject* text = txmsg->gameObject();
    text->SetActive(true);
    engine::KillTweens(txmsg->transform());
    txmsg->SetText(e.message);
    txmsg->SetColor(e.color);
    // A pulse killed midway may leave the text at, say, 1.06, so the scale returns to 1 first. The
    // two Yoyo loops then go to 1.1 and back, 0.2 s in all.
    txmsg->transform()->SetLocalScale({1, 1, 1});
    engine::TweenScale(txmsg->transform(), 1.1f, 0.1f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(2, engine::LoopType::Yoyo);
    const engine::Ref<engine::GameObject> shown(text);
    tweener = engine::Tweens::DelayedCall(kShowSeconds, [shown] {
                  if (shown) shown->SetActive(false);
              }).SetLink(this);
}

void UIHPBoss::SetInfo(shell::Fennick_reskin::Damageable* left, shell::Fennick_reskin::Damageable* right) {
    Show();
    ableLeft = left;
    ableRight = right;
    if (slideRight && right) slideRight->SetFillAmount(right->HPPercent());
    if (slideLeft && left) slideLeft->SetFillAmount(left->HPPercent());
    // Each callback keeps its own Ref to the bar and tests it at every hit, since the Damageable
    // may outlive the widget.
    const auto follow = [](engine::Ref<engine::Image> bar) {
        return [bar](float fraction) {
            if (bar) engine::TweenFillAmount(bar.get(), fraction, 0.1f);
        };
    };
    if (left) left->acTakeDamage = follow(slideLeft);
    if (right) right->acTakeDamage = follow(slideRight);
}

void EventTutorial::Start() {
    if (tutorialMove) tutorialMove->SetActive(true);
}

void EventTutorial::OnPointerDown(engine::PointerEventData&) {
    if (tutorialMove) tutorialMove->SetActive(false);
}

} // namespace prison::Fennick_reskin
