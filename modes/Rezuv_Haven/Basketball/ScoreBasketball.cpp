/*
 * Turns a ball entering the trigger into a ScoreEvent; other colliders are turned away by tag, and
 * the event has no data, so listeners learn only that a basket fell.
 */
#include "modes/Rezuv_Haven/Basketball/ScoreBasketball.h"

#include "modes/Rezuv_Haven/Basketball/ScoreEvent.h"

#include "shell/datas/BuildConstants.h"

#include "framework/core/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Rezuv_Haven {

void ScoreBasketball::OnTriggerEnter(engine::Collider* other) {
    if (!other || other->gameObject()->tag != shell::BuildConstants::Tags::Basketball) return;
    framework::EventManager::Instance().Raise(ScoreEvent{});
}

} // namespace Rezuv_Haven
