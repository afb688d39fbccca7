/*
 * Runs a swimming bot's cycle: it stands, walks between land points, enters the water, then
 * alternates swimming and resting. Walking and swimming steer by the bot's shared currentTarget
 * and hand over to the jump state when the agent is on an off-mesh link. The jump state picks
 * where to resume from the list the target belongs to, so the target must survive the change of
 * state. Standing and resting end by a delayed call.
 */
#include "modes/Rezuv_Haven/Bots/states/AquaBots.h"

#include "modes/Rezuv_Haven/Bots/AquaBotState.h"

#include "shell/player/AnimatorParameters.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"

namespace Rezuv_Haven {
namespace {

using P = shell::AnimatorParameters;

// Sets index to the place drawn, or leaves it alone and returns null when there are no points. The
// same point can come up twice running.
engine::Transform* Draw(const std::vector<engine::Ref<engine::Transform>>& points, int& index) {
    if (points.empty()) return nullptr;
    index = engine::Random::Range(0, static_cast<int>(points.size()));
    return points[index].get();
}

bool OnLink(const AquaBotState& bot) {
    return bot.agent && bot.agent->isActiveAndEnabled() && bot.agent->isOnOffMeshLink();
}

} // namespace

void AquaBotIdle::Enter() {
    AquaBotState& bot = *aquaBotState;
    bot.SetBool(P::IS_MOVE, false);
    RandomTimeChangeState();
    // The handle is kept so that Exit can cancel the call; a late one would pull the bot out of
    // whatever state it is in by then.
    timer_ = engine::DelayedCall::After(
        &bot, static_cast<float>(indexRandom), [&bot] { bot.ChangeState(bot.moveState.get()); }, true);
}

void AquaBotIdle::Exit() {
    engine::DelayedCall::Kill(timer_);
}

bool AquaBotIdle::RandomTimeChangeState() {
    indexRandom = engine::Random::Range(1, 3);
    return true;
}

void AquaBotMove::Enter() {
    AquaBotState& bot = *aquaBotState;
    bot.SetBool(P::IS_MOVE, true);
    if (bot.listPosSwimMove.empty()) return;
    bot.currentTarget = Draw(bot.listPosSwimMove, indexRandom);
    bot.SetSpeedNavmesh(AquaBotState::kWalkSpeed);
    // A count left over from a walk broken off by a jump is kept: with 1 left, the point just
    // drawn is the last on land.
    if (numberMove <= 0) numberMove = engine::Random::Range(1, 3);
}

void AquaBotMove::OnExcute() {
    AquaBotState& bot = *aquaBotState;
    if (!bot.HeadForTarget()) return;
    if (OnLink(bot)) return bot.ChangeState(bot.jumpState.get());
    // With numberMove 2, the first arrival leaves 1 and draws again, the second leaves 0 and aims
    // at the first water point.
    if (bot.TargetIs(bot.listPosSwimMove)) {
        if (bot.DistanceToTarget() >= AquaBotState::kReachLand) return;
        numberMove -= 1;
        if (numberMove > 0) {
            bot.currentTarget = Draw(bot.listPosSwimMove, indexRandom);
            return;
        }
        if (bot.listPosSwim.empty()) return;
        bot.currentTarget = bot.listPosSwim.front();
    }
    if (bot.DistanceToTarget() < AquaBotState::kReachWater) bot.ChangeState(bot.swimMoveState.get());
}

void AquaBotSwimming::Enter() {
    AquaBotState& bot = *aquaBotState;
    bot.SetBool(P::SWIMMOVE, true);
    bot.SetBool(P::SWIMSTOP, false);
    bot.SetSpeedNavmesh(AquaBotState::kSwimSpeed);
    bot.SetSwimLayer(1);
    if (engine::Transform* point = Draw(bot.listPosSwim, indexRandom)) bot.currentTarget = point;
    // Drawn afresh on each entry, so a swim broken off by a jump starts its count again, unlike
    // the walk.
    numberSwim = engine::Random::Range(1, 3);
}

void AquaBotSwimming::OnExcute() {
    AquaBotState& bot = *aquaBotState;
    if (!bot.HeadForTarget()) return;
    if (OnLink(bot)) return bot.ChangeState(bot.jumpState.get());
    if (bot.DistanceToTarget() >= AquaBotState::kReachWater) return;
    numberSwim -= 1;
    if (numberSwim > 0) {
        if (engine::Transform* point = Draw(bot.listPosSwim, indexRandom)) bot.currentTarget = point;
        return;
    }
    bot.ChangeState(bot.swimStopState.get());
}

void AquaBotSwimming::Exit() {
    AquaBotState& bot = *aquaBotState;
    bot.SetBool(P::SWIMMOVE, false);
    bot.SetSwimLayer(0);
}

void AquaBotStopSwimming::Enter() {
    AquaBotState& bot = *aquaBotState;
    // Holds the agent still; the swimming state sets a speed again when it is entered.
    bot.SetSpeedNavmesh(0);
    bot.SetSwimLayer(1);
    bot.SetBool(P::SWIMMOVE, false);
    bot.SetBool(P::SWIMSTOP, true);
    randomIndex = engine::Random::Range(0, 3);
    timer_ = engine::DelayedCall::After(
        &bot, static_cast<float>(randomIndex), [&bot] { bot.ChangeState(bot.swimMoveState.get()); }, true);
}

void AquaBotStopSwimming::Exit() {
    engine::DelayedCall::Kill(timer_);
    AquaBotState& bot = *aquaBotState;
    bot.SetSwimLayer(0);
    bot.SetBool(P::SWIMSTOP, false);
}

void AquaBotJump::Enter() {
    AquaBotState& bot = *aquaBotState;
    // Marks the link that led here as already being crossed, so OnExcute waits until the agent has
    // left it.
    isJump = true;
    bot.SetSwimLayer(0);
    bot.SetBool(P::IS_JUMP, true);
    bot.SetBool(P::SWIMMOVE, false);
}

void AquaBotJump::OnExcute() {
    AquaBotState& bot = *aquaBotState;
    engine::NavMeshAgent* agent = bot.agent.get();
    if (!agent || !agent->isActiveAndEnabled() || !agent->isOnNavMesh())
        return bot.ChangeState(bot.moveState.get());
    if (agent->isOnOffMeshLink()) {
        if (isJump) return;
        // Reached only when the agent meets another link after leaving the first while still in
        // this state.
        isJump = true;
        bot.SetBool(P::IS_JUMP, true);
        agent->CompleteOffMeshLink();
        return;
    }
    isJump = false;
    bot.SetBool(P::IS_JUMP, false);
    // Water is asked first, so a target found in both lists resumes swimming.
    if (bot.TargetIs(bot.listPosSwim)) return bot.ChangeState(bot.swimMoveState.get());
    if (bot.TargetIs(bot.listPosSwimMove)) bot.ChangeState(bot.moveState.get());
}

} // namespace Rezuv_Haven
