#pragma once
#include "framework/core/GameEvent.h"

#include "engine/core/GameObject.h"

#include <cstdint>

namespace shell {

enum class ToiletCharacterType : std::uint8_t { None = 0, Player = 1, BotOnline = 2, BossToilet = 3 };

// A toilet-war fighter died; the match controller ends or revives the match on it.
class TWDieEvent : public framework::GameEvent {
public:
    TWDieEvent(engine::GameObject* gameObject, shell::ToiletCharacterType type)
        : gameObject(gameObject), ToiletCharacterType(type) {}
    engine::Ref<engine::GameObject> gameObject;
    shell::ToiletCharacterType ToiletCharacterType;
};

} // namespace shell
