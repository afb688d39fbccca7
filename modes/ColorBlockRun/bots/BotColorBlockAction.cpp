/*
 * Moves a bot by a linear position tween and mirrors its state into the animator's flags. MoveTo
 * starts the tween, Update turns the body toward the destination while tweening_ is set, and
 * completion goes through Arrive, which returns the bot to Idle before it runs
 * onDestinationAction. A PlayerDieEvent received while the component is enabled stops the
 * movement.
 */
#include "modes/ColorBlockRun/bots/BotColorBlockAction.h"

#include "modes/ColorBlockRun/bots/BotColorBlock.h"

#include "shell/game_event/PlayerDieEvent.h"
#include "shell/player/AnimatorParameters.h"

#include "framework/core/EventManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

#include <algorithm>

namespace ColorBlockRun {

using P = shell::AnimatorParameters;

void BotColorBlockAction::Init() {
    bot = gameObject()->GetComponent<BotColorBlock>();
    // References that the template has already set are kept; the search is for a body built
    // without them.
    if (!rb) rb = gameObject()->GetComponent<engine::Rigidbody>();
    if (!animator) animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
}

void BotColorBlockAction::OnEnable() {
    framework::EventManager::Instance().AddListener(this, &BotColorBlockAction::OnPlayerDie);
}

void BotColorBlockAction::OnDisable() {
    framework::EventManager::Instance().RemoveListener(this, &BotColorBlockAction::OnPlayerDie);
    tweening_ = false;
}

void BotColorBlockAction::MoveTo(const engine::Vector3& destination) {
    // A move asked for during a jump is dropped, not queued.
    if (currentState == BotState::Jumping) return;
    engine::Transform* t = transform();
    const float distance = engine::Distance(t->position(), destination);
    if (distance < kArrive) {
        SetState(BotState::Idle);
        isOnDestination = true;
        if (onDestinationAction) onDestinationAction();
        return;
    }
    SetState(BotState::Moving);
    engine::KillTweens(t);
    // A missing bot or a speed of 0 or less counts as 1, which keeps the duration finite and
    // positive: 12 units at speed 4 take 3 seconds.
    const float speed = bot && bot->speed > 0 ? bot->speed : 1;
    destination_ = destination;
    tweening_ = true;
    engine::TweenMove(t, destination, distance / speed)
        .SetEase(engine::Ease::Linear)
        .SetLink(this)
        .OnComplete([this] { Arrive(); });
    // StopMovement clears the flag but leaves currentState at Moving, so SetState may return early
    // above; this call turns the animation back on.
    SetMove(true);
    isOnDestination = false;
}

void BotColorBlockAction::Arrive() {
    tweening_ = false;
    SetState(BotState::Idle);
    isOnDestination = true;
    if (onDestinationAction) onDestinationAction();
}

void BotColorBlockAction::Update() {
    if (!tweening_) return;
    engine::Transform* t = transform();
    engine::Vector3 to = destination_ - t->position();
    to.y = 0;
    if (engine::SqrMagnitude(to) < 1e-6f) return;
    // At 60 frames a second this is about 0.17 of the remaining turn; a frame of 0.1 seconds or
    // longer finishes it at once.
    const float share = std::clamp(kTurnRate * engine::Time::deltaTime(), 0.f, 1.f);
    t->SetRotation(engine::Slerp(t->rotation(), engine::LookRotation(glm::normalize(to)), share));
}

void BotColorBlockAction::SetState(BotState newState) {
    if (newState == currentState) return;
    if (currentState == BotState::Jumping) SetJump(false);
    if (currentState == BotState::Moving) SetMove(false);
    currentState = newState;
    switch (newState) {
    case BotState::Idle:
        SetMove(false);
        SetJump(false);
        break;
    case BotState::Jumping:
        SetMove(false);
        SetJump(true);
        break;
    case BotState::Moving:
        SetMove(true);
        SetJump(false);
        break;
    }
}

void BotColorBlockAction::SetMove(bool on) {
    if (animator) animator->SetBool(P::IS_MOVE, on);
}

void BotColorBlockAction::SetJump(bool on) {
    if (animator) animator->SetBool(P::IS_JUMP, on);
}

void BotColorBlockAction::SetWin(bool on) {
    if (animator) animator->SetBool(P::WIN, on);
}

void BotColorBlockAction::SetAnim(int trigger) {
    if (animator) animator->SetTrigger(trigger);
}

void BotColorBlockAction::StopMovement() {
    engine::KillTweens(transform());
    tweening_ = false;
    SetMove(false);
    StopJumping();
}

void BotColorBlockAction::StopJumping() {
    SetJump(false);
    if (!rb) return;
    engine::Vector3 v = rb->velocity();
    // Cancels the rise or fall and keeps the horizontal velocity.
    v.y = 0;
    rb->SetVelocity(v);
}

} // namespace ColorBlockRun
