#pragma once

namespace shell::Fennick_reskin {

// The state ids of every EnemyBehaviour.
enum class MonsterState : int { Idle = 0, Move = 1, Attack = 2, Follow = 3, Die = 4 };

// The event ids of EnemyBehaviour subclasses (here ToIdle is 0).
enum class FSMBotTranstion : int { ToIdle = 0, ToAttack = 1, ToMove = 2, ToFollow = 3, ToDie = 4 };

} // namespace shell::Fennick_reskin
