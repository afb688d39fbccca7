/*
 * Builds a racer bot's six states up front and wires each back to this machine. Later state
 * changes only swap pointers among these objects, so nothing is allocated here during a round.
 */
#include "modes/lava_mode/bots/LMEnemyStateMachine.h"

#include "modes/lava_mode/bots/states/ClimbState.h"
#include "modes/lava_mode/bots/states/DeathState.h"
#include "modes/lava_mode/bots/states/IdleState.h"
#include "modes/lava_mode/bots/states/JumpState.h"
#include "modes/lava_mode/bots/states/RunState.h"
#include "modes/lava_mode/bots/states/VictoryState.h"

namespace lava_mode::LavaMode {

// Each state merely stores the address of `*this`, so passing it before construction has finished
// is fine. No state is entered here: the current state stays null until the first ChangeState.
LMEnemyStateMachine::LMEnemyStateMachine(LMEnemy& enemy)
    : _enemy(&enemy), _idle(std::make_unique<LavaMode::IdleState>(*this)),
      _run(std::make_unique<LavaMode::RunState>(*this)), _jump(std::make_unique<LavaMode::JumpState>(*this)),
      _climb(std::make_unique<LavaMode::ClimbState>(*this)),
      _victory(std::make_unique<LavaMode::VictoryState>(*this)),
      _death(std::make_unique<LavaMode::DeathState>(*this)) {}

// Defined here because destroying the unique_ptrs needs the complete state types, which the header
// only forward-declares.
LMEnemyStateMachine::~LMEnemyStateMachine() = default;

} // namespace lava_mode::LavaMode
