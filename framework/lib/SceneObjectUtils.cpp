/*
 * Scene helpers: deferred removal of children, lookup of a build index by bare scene name, and the
 * random generator behind Shuffle.
 */
#include "framework/lib/SceneObjectUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <chrono>

namespace framework {

void SceneObjectUtils::ClearAllChild(engine::Transform* parent) {
    if (!parent) return;
    // Destruction waits for the end of the frame, so the child list is not shortened while this
    // loop walks it.
    for (engine::Transform* child : parent->children())
        engine::Object::Destroy(child->gameObject());
}

int SceneObjectUtils::GetSceneIndexByName(std::string_view sceneName) {
    for (const engine::SceneBuildEntry& entry : engine::SceneManager::buildTable()) {
        // Folders go first, then the last extension: "Scenes/Main.v2.unity" is compared as
        // "Main.v2", with case mattering.
        std::string_view file = entry.name;
        if (const auto slash = file.find_last_of("/\\"); slash != std::string_view::npos)
            file.remove_prefix(slash + 1);
        if (const auto dot = file.rfind('.'); dot != std::string_view::npos) file = file.substr(0, dot);
        if (file == sceneName) return entry.buildIndex;
    }
    engine::Debug::LogWarning("Scene with name " + std::string(sceneName) + " not found in Build Settings.");
    return -1;
}

// Seeded once, on first use; later calls continue the same sequence.
std::mt19937& SceneObjectUtils::rng() {
    static std::mt19937 generator(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

} // namespace framework
