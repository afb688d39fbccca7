#include "modes/Rezuv_Haven/Bots/GardenBotState.h"

#include "engine/anim/Animator.h"

namespace Rezuv_Haven {

GardenBotState::GardenBotState()
    : gardenBotIdle(std::make_unique<GardenBotIdle>(*this)),
      gardenBotRandom(std::make_unique<GardenBotRandom>(*this)),
      gardenBotJump(std::make_unique<GardenBotJump>(*this)),
      gardenBotMove(std::make_unique<GardenBotMove>(*this)) {}

GardenBotState::~GardenBotState() = default;

void GardenBotState::Start() {
    ChangeState(gardenBotIdle.get());
}

void GardenBotState::Update() {
    if (gardenState) gardenState->OnUpdate();
}

// The state is stored before its entry runs, so that an entry may change state again.
void GardenBotState::ChangeState(GardenBot* newState) {
    if (gardenState) gardenState->OnExit();
    gardenState = newState;
    if (gardenState) gardenState->OnEnter();
}

void GardenBotState::SetBool(int id, bool on) const {
    if (anim) anim->SetBool(id, on);
}

} // namespace Rezuv_Haven
