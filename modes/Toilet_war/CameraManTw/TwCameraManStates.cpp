/*
 * Carries a camera man from waiting through following its spot and attacking to lying dead, with
 * each state acting on the one controller they share. While the match plays, the run state looks
 * for a target every update and hands over to the attack state once it finds one. The attack state
 * only starts and stops the controller's routine.
 */
#include "modes/Toilet_war/CameraManTw/TwCameraManStates.h"

#include "modes/Toilet_war/CameraManTw/TwCameraManAnimator.h"
#include "modes/Toilet_war/CameraManTw/TwCameraManController.h"
#include "modes/Toilet_war/ToiletWarController.h"
#include "modes/Toilet_war/UI/TWHealBarBoss.h"

#include "shell/ai/AIBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"

namespace Toilet_war {

void TwCameraManIdleState::OnEnter() {
    if (cameraManController->Animator) cameraManController->Animator->SetIdle();
}

void TwCameraManRunState::OnEnter() {
    toiletWarController = ToiletWarController::Instance();
}

void TwCameraManRunState::OnUpdate(float /*dt*/) {
    if (!toiletWarController || toiletWarController->toiletWarState != shell::ToiletWarState::Playing) return;
    TwCameraManController* man = cameraManController;
    engine::NavMeshAgent* agent = man->agent.get();
    if (man->twPoint) {
        man->TargetEnemy = man->FindNearestTarget();
        if (man->TargetEnemy)
            behavior->ChangeState(shell::AiState::Attack);
        else if (agent && agent->isOnNavMesh())
            agent->SetDestination(man->twPoint->transform()->position());
    }
    // An agent that is missing or off the mesh counts as arrived, so the camera man stands instead
    // of running in place.
    const bool arrived =
        !agent || !agent->isOnNavMesh() || agent->remainingDistance() <= agent->stoppingDistance;
    if (man->Animator) man->Animator->SetMove(!arrived);
}

void TwCameraManAttackState::OnEnter() {
    cameraManController->Attack();
}

void TwCameraManAttackState::OnExit() {
    // Stops the routine begun in OnEnter, so it cannot go on into the next state.
    cameraManController->StopCoroutineAttack();
}

// No report and no give-back: the body stays, and keeps its spot.
void TwCameraManDeadState::OnEnter() {
    if (cameraManController->Animator) cameraManController->Animator->SetDie();
    if (cameraManController->healthBar) cameraManController->healthBar->gameObject()->SetActive(false);
}

} // namespace Toilet_war
