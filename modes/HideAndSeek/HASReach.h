#pragma once
#include "modes/HideAndSeek/HASMapSetUp.h"
#include "modes/HideAndSeek/HideAndSeekController.h"
#include "modes/HideAndSeek/player/PlayerChangeModel.h"

#include "engine/core/GameObject.h"

namespace HideAndSeek {

// The round set-up of the loaded scene 19, or null once the scene is gone.
inline HASMapSetUp* SetUp() {
    const auto game = HideAndSeekController::Instance();
    return game ? game->mapSetUp.get() : nullptr;
}

// The player's role, none without the player's part.
inline HASPlayerType Role() {
    const PlayerChangeModel* part = PlayerChangeModel::Shared();
    return part ? part->playerType : HASPlayerType::none;
}

inline void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

} // namespace HideAndSeek
