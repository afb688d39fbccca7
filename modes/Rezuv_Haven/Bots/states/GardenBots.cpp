/*
 * Moves a garden bot between standing, walking to a waypoint and hopping. Standing and hopping end
 * in the random state, which picks the next one during its own entry and so passes straight
 * through; a walk ends in standing. The state objects are reused, so each entry resets what its
 * updates depend on.
 */
#include "modes/Rezuv_Haven/Bots/states/GardenBots.h"

#include "modes/Rezuv_Haven/Bots/GardenBotState.h"
#include "modes/Rezuv_Haven/MapSetUp.h"

#include "shell/player/AnimatorParameters.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"

namespace Rezuv_Haven {
namespace {
using P = shell::AnimatorParameters;
}

void GardenBotIdle::OnEnter() {
    gardenBotState->SetBool(P::IS_MOVE, false);
    timer = 0;
}

void GardenBotIdle::OnUpdate() {
    // With frames of 0.3 s the timer reads 0.3, 0.6, 0.9, 1.2, and the bot moves on at the fourth.
    timer += engine::Time::deltaTime();
    if (timer >= kIdleTime) gardenBotState->ChangeState(gardenBotState->gardenBotRandom.get());
}

// Redraws until the pick differs from the last one; the first visit compares with null and takes
// any. Only picks count: a walk ends in idle without one, so idle may be drawn right after.
void GardenBotRandom::OnEnter() {
    GardenBotState& bot = *gardenBotState;
    GardenBot* const states[] = {bot.gardenBotIdle.get(), bot.gardenBotMove.get(), bot.gardenBotJump.get()};
    do
        picked_ = states[engine::Random::Range(0, 3)];
    while (picked_ == previousState);
    // picked_ must be set before this call, since leaving the state copies it to previousState.
    bot.ChangeState(picked_);
}

void GardenBotRandom::OnExit() {
    previousState = picked_;
}

void GardenBotMove::OnEnter() {
    gardenBotState->SetBool(P::IS_MOVE, true);
    DrawTarget();
}

void GardenBotMove::OnUpdate() {
    GardenBotState& bot = *gardenBotState;
    engine::NavMeshAgent* agent = bot.navMeshAgent.get();
    // Without a usable agent the bot stays in this state and draws another target each frame.
    if (!agent || !agent->isActiveAndEnabled() || !agent->isOnNavMesh()) return DrawTarget();
    if (!bot.currentTarget) return;
    agent->SetDestination(bot.currentTarget->position());
    if (engine::Distance(bot.transform()->position(), bot.currentTarget->position()) < kReach)
        bot.ChangeState(bot.gardenBotIdle.get());
}

void GardenBotMove::DrawTarget() {
    GardenBotState& bot = *gardenBotState;
    const MapSetUp* setUp = bot.mapSetUp.get();
    // The old target is kept, and it may be null; OnUpdate checks for that.
    if (!setUp || setUp->listPosGardenMove.empty()) return;
    indexRandom = engine::Random::Range(0, static_cast<int>(setUp->listPosGardenMove.size()));
    bot.currentTarget = setUp->listPosGardenMove[indexRandom];
}

void GardenBotJump::OnEnter() {
    GardenBotState& bot = *gardenBotState;
    bot.SetBool(P::IS_JUMP, true);
    if (bot.navMeshAgent) bot.navMeshAgent->SetEnabled(false);
    isJumping = true;
    impulseAt_ = engine::Time::fixedTime();
    if (!bot.rb) return;
    // A kinematic body ignores forces, so this has to come before the impulse.
    bot.rb->SetIsKinematic(false);
    bot.rb->AddForce(kUp * engine::Vec3::up + kForward * bot.transform()->forward(),
                     engine::ForceMode::Impulse);
}

void GardenBotJump::OnUpdate() {
    GardenBotState& bot = *gardenBotState;
    if (!isJumping) return;
    // The hop ends once the body no longer rises; without a body it ends on the first update.
    if (bot.rb && (engine::Time::fixedTime() <= impulseAt_ || bot.rb->velocity().y > 0)) return;
    isJumping = false;
    if (bot.rb) bot.rb->SetIsKinematic(true);
    if (bot.navMeshAgent) bot.navMeshAgent->SetEnabled(true);
    bot.ChangeState(bot.gardenBotRandom.get());
}

void GardenBotJump::OnExit() {
    gardenBotState->SetBool(P::IS_JUMP, false);
    gardenBotState->SetBool(P::IS_MOVE, true);
}

} // namespace Rezuv_Haven
