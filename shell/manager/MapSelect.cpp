#include "shell/manager/MapSelect.h"

#include "shell/datas/BuildConstants.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"

namespace shell {

void MapSelect::OnTriggerEnter(engine::Collider* other) {
    if (hasTriggered || !other || !other->CompareTag(BuildConstants::Tags::Player)) return;
    hasTriggered = true;
    // An additive load with no completion; the loading overlay comes with the in-game loader.
    engine::SceneManager::LoadSceneAsync(BuildConstants::Scenes::RezuvPrison,
                                         engine::LoadSceneMode::Additive);
}

} // namespace shell
