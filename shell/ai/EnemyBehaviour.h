#pragma once
#include "shell/ai/MonsterState.h"
#include "shell/ai/StateBehaviour.h"

namespace shell::Fennick_reskin {

// The brain base of the prison police bots and the chase monsters.
class EnemyBehaviour : public StateBehaviour<MonsterState> {
protected:
    EnemyBehaviour() = default;
};

} // namespace shell::Fennick_reskin
