/*
 * Turns the raw configuration section into a list of scene names and picks the scene for a level
 * by wrapping round that list. A bad section gives an empty list, which the lookup then reports.
 */
#include "modes/Toilet_war/Data/TWConfig.h"

#include "shell/manager/GameManager.h"

#include "engine/core/Log.h"

namespace Toilet_war {

TWConfig TWConfig::FromJson(const nlohmann::ordered_json& section) {
    TWConfig config;
    const auto list = section.is_object() ? section.find("listIndexScene") : section.end();
    if (!section.is_object() || list == section.end() || !list->is_array()) {
        engine::Debug::LogProblem("game_config.json: twConfig.listIndexScene is missing or not a list");
        return config;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& entry = (*list)[i];
        // A skipped entry leaves no gap, so later scenes move up: "a", 5, "b" makes "b" the scene
        // of level 2.
        if (entry.is_string())
            config.listIndexScene.push_back(entry.get<std::string>());
        else
            engine::Debug::LogProblem("game_config.json: twConfig.listIndexScene[" + std::to_string(i) +
                                      "] is not a scene name; left out");
    }
    return config;
}

TWConfig TWConfig::Current() {
    const auto manager = shell::GameManager::Instance();
    return manager ? FromJson(manager->GameConfig.twConfig) : TWConfig{};
}

std::string TWConfig::GetSceneByLevel() const {
    const auto manager = shell::GameManager::Instance();
    const int level =
        manager && manager->PlayerProfile ? manager->PlayerProfile->ToiletWarProfile.currentLevel : 1;
    return SceneForLevel(level);
}

std::string TWConfig::SceneForLevel(int level) const {
    if (listIndexScene.empty()) {
        engine::Debug::LogError("listIndexScene is null or empty!");
        return "";
    }
    // A non-negative remainder, so a level below 1 still names a scene.
    const long long count = static_cast<long long>(listIndexScene.size());
    // C++ remainders keep the sign of the dividend, hence the second step. With 3 scenes, level 4
    // gives index 0, and level 0 gives -1, then 2, the last scene. The wide type keeps level - 1
    // from overflowing.
    const long long index = ((static_cast<long long>(level) - 1) % count + count) % count;
    return listIndexScene[static_cast<std::size_t>(index)];
}

} // namespace Toilet_war
