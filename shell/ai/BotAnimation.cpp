#include "shell/ai/BotAnimation.h"

namespace shell::Fennick_reskin {

void BotAnimation::Move() {
    if (animator) animator->SetTrigger("move");
}

void BotAnimation::Idle() {
    if (!animator) return;
    animator->SetTrigger("idle");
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

} // namespace shell::Fennick_reskin
