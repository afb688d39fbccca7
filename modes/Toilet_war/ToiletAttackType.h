#pragma once
#include <cstdint>

namespace Toilet_war {

enum class ToiletAttackType : std::uint8_t { Attack = 0, FireBall = 1 };

inline const char* ToiletAttackTypeName(ToiletAttackType type) {
    return type == ToiletAttackType::FireBall ? "FireBall" : "Attack";
}

// The animation label of a boss or bot; set on entering a state, never read.
enum class StateEnemy : int { Idle = 0, Run = 1, Jump = 2, Death = 3, Climbing = 4, Attack = 5 };

} // namespace Toilet_war
