#pragma once
#include "modes/skarrow/bots/SkarrowAiEnemy.h"
#include "modes/skarrow/bots/states/SkarrowEnemyStateMachine.h"

#include "shell/player/PlayerAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"

#include <string_view>

namespace skarrow::states {

// What the AI runner's states share: its animation facade and the tag of what a contact touched.
inline shell::Fennick_reskin::PlayerAnimator* Anim(SkarrowEnemyStateMachine* m) {
    return m->Enemy()->Animator.get();
}

inline bool Touches(const engine::Collision& collision, std::string_view tag) {
    const engine::GameObject* other = collision.gameObject();
    return other && other->CompareTag(tag);
}

} // namespace skarrow::states
