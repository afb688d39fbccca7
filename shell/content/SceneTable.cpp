#include "shell/content/SceneTable.h"

#include "shell/datas/BuildConstants.h"

#include "engine/core/Log.h"

#include <array>

namespace shell {
namespace {

using Builders = std::array<SceneTable::Builder, BuildConstants::SceneNames.size()>;

Builders& Registered() {
    static Builders builders;
    return builders;
}

} // namespace

bool SceneTable::SetBuilder(std::string_view sceneName, Builder builder) {
    for (std::size_t i = 0; i < BuildConstants::SceneNames.size(); ++i)
        if (BuildConstants::SceneNames[i] == sceneName) {
            Registered()[i] = std::move(builder);
            return true;
        }
    engine::Debug::LogError("SceneTable: '{0}' is not a build scene", std::string(sceneName));
    return false;
}

bool SceneTable::HasContent(std::string_view sceneName) {
    for (std::size_t i = 0; i < BuildConstants::SceneNames.size(); ++i)
        if (BuildConstants::SceneNames[i] == sceneName)
            return Registered()[i] || i == BuildConstants::Scenes::loading ||
                   i == BuildConstants::Scenes::home;
    return false;
}

std::vector<engine::SceneBuildEntry> SceneTable::BuildTable() {
    std::vector<engine::SceneBuildEntry> table;
    table.reserve(BuildConstants::SceneNames.size());
    for (std::size_t i = 0; i < BuildConstants::SceneNames.size(); ++i) {
        Builder b = Registered()[i];
        if (!b && i == BuildConstants::Scenes::loading) b = BuildBootScene;
        if (!b && i == BuildConstants::Scenes::home) b = BuildHomeScene;
        if (!b) b = [](engine::Scene) {};
        table.push_back({static_cast<int>(i), std::string(BuildConstants::SceneNames[i]), std::move(b)});
    }
    return table;
}

} // namespace shell
