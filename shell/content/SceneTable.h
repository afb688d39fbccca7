#pragma once
#include "engine/core/Scene.h"

#include <functional>
#include <string_view>
#include <vector>

namespace shell {

// The build scenes: the boot scene, the home scene and every mode scene, in build order. The shell builds
// the first two; a mode gives its scenes their builders from a static initialiser:
//
//     static const bool registered = shell::SceneTable::SetBuilder("BikeMaster", BuildBikeMaster);
//
// A scene whose mode is not there yet loads empty. A mode may also add to a scene it does not own (its
// objects in the hub): AddBuilder runs after the scene's own builder, in registration order.
class SceneTable {
public:
    using Builder = std::function<void(engine::Scene)>;

    // False (with an error line) for a name that is not a build scene.
    static bool SetBuilder(std::string_view sceneName, Builder builder);
    static bool AddBuilder(std::string_view sceneName, Builder builder);
    static std::vector<engine::SceneBuildEntry> BuildTable();
    // Whether the named build scene has a builder (the shell's own scenes and the modes that are there).
    static bool HasContent(std::string_view sceneName);
};

// The shell's own scenes.
void BuildBootScene(engine::Scene scene);
void BuildHomeScene(engine::Scene scene);

} // namespace shell
