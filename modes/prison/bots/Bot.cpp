/*
 * Drives a bot's brain each tick and stands between that brain and its navigation agent.
 * FirstFrame makes and starts the brain, OnTickableUpdated feeds it and copies its state out, and
 * the agent methods check that the agent can take orders before passing them on.
 */
#include "modes/prison/bots/Bot.h"

#include "modes/prison/bots/BotBehaviour.h"
#include "modes/prison/course/PrisonSave.h"

#include "shell/ai/BotAnimation.h"
#include "shell/player/Player.h"

#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"

namespace prison::Fennick_reskin {
namespace {
// The one checkpoint at which a bot chases only once something has set it on the player.
constexpr int kTriggerOnlyCheckPoint = 24;

// Path requests need an agent that is enabled and placed on the mesh, so the methods below ask
// this first.
bool Seated(const engine::Ref<engine::NavMeshAgent>& agent) {
    return agent && agent->enabled() && agent->isOnNavMesh();
}
} // namespace

Bot::Bot() = default;
Bot::~Bot() = default;

void Bot::Start() {
    FirstFrame();
}

void Bot::FirstFrame() {
    MakeBrain();
    Behaviour->StartCalculating();
}

void Bot::MakeBrain() {
    if (!Behaviour) Behaviour = std::make_unique<BotBehaviour>(this);
}

// Keeps the brain for a later start. A bot that has never had one only gets its animation reset.
void Bot::ResetAI() {
    if (Behaviour) {
        Behaviour->Stop();
        Behaviour->ChangeState(MonsterState::Idle);
    }
    if (botanim) botanim->Move();
}

void Bot::OnTickableUpdated(float dt) {
    if (!Behaviour) return;
    // Refreshed before the brain runs, so CanChasePlayer answers for the current save. At
    // checkpoint 23 it is true for every bot; at 24 it needs a ChasePlayer call first.
    requireTriggerToChase = SavedCheckPoint() == kTriggerOnlyCheckPoint;
    Behaviour->Update(dt);
    // Copied after Update to include a change made in this very tick.
    monsterState = Behaviour->GetCurrentState();
    // A dead player cancels the trigger, so at checkpoint 24 ChasePlayer must be called again.
    if (const shell::Fennick_reskin::Player* player = SharedPlayer(); player && player->isDie)
        shouldChasePlayer = false;
}

void Bot::SetAgentSpeed(float speed) {
    if (navMeshAgent) navMeshAgent->speed = speed;
}

void Bot::SetAgentDestination(const engine::Vector3& at) {
    if (Seated(navMeshAgent)) navMeshAgent->SetDestination(at);
}

bool Bot::CalculatePath(const engine::Vector3& to, engine::NavMeshPath& path) {
    if (!Seated(navMeshAgent)) {
        // Clears what an earlier query left in the path, so a caller that ignores the result can't
        // follow old corners.
        path.ClearCorners();
        path.SetStatus(engine::NavMeshPathStatus::PathInvalid);
        return false;
    }
    navMeshAgent->CalculatePath(to, path);
    // A partial path, one that stops short of the goal, counts as false although its corners are
    // filled in.
    return path.status() == engine::NavMeshPathStatus::PathComplete;
}

void Bot::ResetAgentPath() {
    if (Seated(navMeshAgent)) navMeshAgent->ResetPath();
}

void Bot::WarpAgent(const engine::Vector3& at) {
    if (Seated(navMeshAgent))
        navMeshAgent->Warp(at);
    else
        transform()->SetPosition(at);
}

} // namespace prison::Fennick_reskin
