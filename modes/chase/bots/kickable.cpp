/*
 * Takes a bot out of its own control for a while and then gives it back. The kick idles the
 * behaviour, switches the NavMeshAgent off and leaves the body to physics; the tick waits for
 * stunEndTime, returns the bot to the mesh and sets it moving again. Both halves share isStunned,
 * which turns away a second kick during the stun and lets the recovery run once per kick.
 */
#include "modes/chase/bots/kickable.h"

#include "modes/chase/ChaseText.h"
#include "modes/chase/bots/TTBotBehavior.h"
#include "modes/chase/bots/TTBotController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"

namespace chase {
namespace {
constexpr float kReseatRadius = 5;
constexpr float kKickBoost = 1.5f;
} // namespace

void kickable::Kick(engine::Vector3 kickDirection, float kickForce) {
    if (isStunned || !botController) return;
    TTBotController* bot = botController.get();
    if (bot->behavior) bot->behavior->ChangeState(shell::AiState::Idle);
    if (bot->animator) bot->animator->Stunned();
    if (kickEffect) kickEffect->Play();
    if (stunnedEffect) stunnedEffect->SetActive(true);
    engine::Rigidbody* rb = bot->rb.get();
    if (rb) {
        // A kinematic body ignores forces, so this has to come before AddForce below.
        rb->SetIsKinematic(false);
        rb->SetConstraints(engine::RigidbodyConstraints::None);
    }
    // With the agent still on, it and the physics body would both move the same transform.
    if (bot->agent) bot->agent->SetEnabled(false);
    isStunned = true;
    stunEndTime = engine::Time::time() + stunDuration;
    const engine::Vector3 d = engine::Normalized(kickDirection);
    // The push is tilted upwards: a level kick along (0, 0, 1) gives (0, 0.3, 0.7), normalized to
    // about (0, 0.39, 0.92). A force of 10 then makes an impulse of length 15.
    const engine::Vector3 b = engine::Normalized(0.7f * d + 0.3f * engine::Vector3(0, 1, 0));
    const engine::Vector3 impulse = b * kickForce * kKickBoost;
    if (rb) rb->AddForce(impulse, engine::ForceMode::Impulse);
    engine::Debug::Log("Bot {0} kicked with force {1}, Rigidbody kinematic: {2}", bot->gameObject()->name,
                       text::Vec(impulse), text::Bool(rb && rb->isKinematic()));
}

// The constraints the kick released stay released.
void kickable::OnTickableUpdated(float dt) {
    TickableBehaviour::OnTickableUpdated(dt);
    if (!isStunned || engine::Time::time() < stunEndTime || !botController) return;
    TTBotController* bot = botController.get();
    isStunned = false;
    if (bot->animator) bot->animator->SetIDle();
    if (stunnedEffect) stunnedEffect->SetActive(false);
    if (engine::NavMeshAgent* agent = bot->agent.get()) {
        agent->SetEnabled(true);
        engine::NavMeshHit hit;
        if (engine::NavMesh::SamplePosition(bot->transform()->position(), hit, kReseatRadius,
                                            engine::NavMesh::AllAreas)) {
            agent->Warp(hit.position);
            agent->SetIsStopped(false);
        } else {
            engine::Debug::LogWarning("Bot " + bot->gameObject()->name +
                                      ": Cannot re-enable NavMeshAgent, no valid NavMesh position");
        }
    }
    if (bot->behavior) bot->behavior->ChangeState(shell::AiState::Move);
    engine::Debug::Log("Bot " + bot->gameObject()->name + ": Recovered from stun");
}

} // namespace chase
