/*
 * Keeps a guard without a running brain until his sensor fires, and puts him back to sleep on
 * every replay. FirstFrame replaces the base version, so no brain is made there; WakeUp does that.
 */
#include "modes/prison/bots/Bot_MPolice.h"

#include "modes/prison/bots/BotBehaviour.h"
#include "modes/prison/props/Sensor.h"

#include "shell/game_event/ReplayEvent.h"

#include "framework/core/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace prison::Fennick_reskin {

void Bot_MPolice::FirstFrame() {
    pos_start = transform()->position();
    if (_sensor)
        _sensor->action.AddListener(this, [this] { WakeUp(); });
    else
        engine::Debug::LogWarning("Bot_MPolice {0} has no _sensor; nothing wakes him", gameObject()->name);
}

void Bot_MPolice::WakeUp() {
    // Keeps an existing brain, so a later firing restarts the same one in Idle.
    MakeBrain();
    Behaviour->StartCalculating();
}

void Bot_MPolice::OnEnable() {
    framework::EventManager::Instance().AddListener(this, &Bot_MPolice::OnReplay);
}

// Mirrors OnEnable; a disabled guard therefore doesn't react to a replay.
void Bot_MPolice::OnDisable() {
    framework::EventManager::Instance().RemoveListener(this, &Bot_MPolice::OnReplay);
}

// Any checkpoint's restart: back at the post, asleep until the sensor fires again.
void Bot_MPolice::OnReplay(shell::Fennick_reskin::ReplayEvent&) {
    SetAgentSpeed(0);
    // Also works for a guard who was never woken, since ResetAI tolerates a missing brain.
    ResetAI();
    SetAgentDestination(pos_start);
    WarpAgent(pos_start);
}

} // namespace prison::Fennick_reskin
