#pragma once

namespace shell {

// The state ids of every AIBehaviour.
enum class AiState : int { Idle = 0, Move = 1, Attack = 2, Die = 3, Jump = 4, Hide = 5 };

// The event ids under which AIBehaviour subclasses register their transitions; numbered apart from
// AiState (ToIdle is 1).
enum class FSMTranstion : int { ToAttack = 0, ToIdle = 1, ToMove = 2, ToDie = 3, ToJump = 4, ToHide = 5 };

} // namespace shell
