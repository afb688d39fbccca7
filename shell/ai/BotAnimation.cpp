/*
 * Turns a bot's calls into animator parameters and builds the state graph that reacts to them. The
 * setters do nothing while no animator is assigned. Parameter names are the only link between the
 * two halves, so a name changed in one must change in the other.
 */
#include "shell/ai/BotAnimation.h"

#include "engine/anim/AnimatorController.h"

namespace shell::Fennick_reskin {

void BotAnimation::Move() {
    if (animator) animator->SetTrigger("move");
}

void BotAnimation::Idle() {
    if (!animator) return;
    animator->SetTrigger("idle");
    // Clears the value left by an earlier State call, so idling starts from 0.
    animator->SetFloat("state", 0.f);
}

void BotAnimation::BotAttack() {
    if (animator) animator->SetTrigger("attack");
}

void BotAnimation::Die() {
    if (animator) animator->SetTrigger("die");
}

void BotAnimation::State(float state) {
    if (animator) animator->SetFloat("state", state);
}

std::shared_ptr<engine::AnimatorController> BotAnimation::Controller() {
    using engine::AnimatorConditionMode;
    // Built on the first call and shared by later ones, so a change made through one holder
    // reaches the others.
    static const std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("Bot");
        c->AddTrigger("move").AddTrigger("idle").AddTrigger("attack").AddTrigger("die").AddFloat("state");
        engine::AnimatorControllerLayer& base = c->AddLayer("Base Layer", 1);
        base.AddState("Idle", 1, true);
        base.AddState("Run", 0.6f, true);
        // Attack returns to Idle by itself at its exit time; Dead has no such transition and is
        // left only when a trigger fires.
        base.AddState("Attack", 0.8f, false).AddTransition("Idle").ExitTime(1);
        base.AddState("Dead", 1);
        base.AddAnyStateTransition("Run").When("move", AnimatorConditionMode::If).Duration(0.1f);
        base.AddAnyStateTransition("Idle").When("idle", AnimatorConditionMode::If).Duration(0.1f);
        base.AddAnyStateTransition("Attack").When("attack", AnimatorConditionMode::If).Duration(0.05f);
        base.AddAnyStateTransition("Dead").When("die", AnimatorConditionMode::If).Duration(0.1f);
        return c;
    }();
    return controller;
}

} // namespace shell::Fennick_reskin
