/*
 * Keeps, for each build scene, one main builder and a list of added ones, and turns them into the
 * engine's scene table. Both stores are arrays indexed like SceneNames, so a scene's position is
 * its id. Registration must come before BuildTable, which copies what it finds.
 */
#include "shell/content/SceneTable.h"

#include "shell/datas/BuildConstants.h"

#include "engine/core/Log.h"

#include <array>

namespace shell {
namespace {

using Builders = std::array<SceneTable::Builder, BuildConstants::SceneNames.size()>;

// A function-local static, so that static initialisers in other source files can register in any
// order.
Builders& Registered() {
    static Builders builders;
    return builders;
}

std::array<std::vector<SceneTable::Builder>, BuildConstants::SceneNames.size()>& Added() {
    static std::array<std::vector<SceneTable::Builder>, BuildConstants::SceneNames.size()> builders;
    return builders;
}

int IndexOf(std::string_view sceneName) {
    for (std::size_t i = 0; i < BuildConstants::SceneNames.size(); ++i)
        if (BuildConstants::SceneNames[i] == sceneName) return static_cast<int>(i);
    engine::Debug::LogError("SceneTable: '{0}' is not a build scene", std::string(sceneName));
    return -1;
}

} // namespace

bool SceneTable::SetBuilder(std::string_view sceneName, Builder builder) {
    const int i = IndexOf(sceneName);
    if (i < 0) return false;
    // A second call replaces the first builder, and an empty one brings back the default.
    Registered()[i] = std::move(builder);
    return true;
}

bool SceneTable::AddBuilder(std::string_view sceneName, Builder builder) {
    const int i = IndexOf(sceneName);
    if (i < 0 || !builder) return false;
    Added()[i].push_back(std::move(builder));
    return true;
}

bool SceneTable::HasContent(std::string_view sceneName) {
    // Searches without IndexOf, so an unknown name returns false with no error line. Added
    // builders alone don't count as content.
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
        // An empty lambda keeps `own` callable below, even for a scene that has nothing but added
        // builders.
        if (!b) b = [](engine::Scene) {};
        if (!Added()[i].empty())
            b = [own = std::move(b), added = Added()[i]](engine::Scene scene) {
                own(scene);
                for (const Builder& more : added)
                    more(scene);
            };
        table.push_back({static_cast<int>(i), std::string(BuildConstants::SceneNames[i]), std::move(b)});
    }
    return table;
}

} // namespace shell
