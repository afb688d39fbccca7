/*
 * Hooks the shell's set-up into the engine's start-up steps: layer names first, then templates,
 * then the scene table.
 */
#include "shell/content/ShellInstall.h"

#include "shell/content/SceneTable.h"
#include "shell/content/ShellTemplates.h"
#include "shell/datas/BuildConstants.h"

#include "engine/core/GameSetup.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace shell {

void SetUpWorld(engine::World&) {
    for (const BuildConstants::LayerName& l : BuildConstants::LayerNames)
        if (engine::LayerMask::LayerToName(l.layer) != l.name)
            engine::LayerMask::SetLayerName(l.layer, std::string(l.name));
    RegisterShellTemplates();
    engine::SceneManager::SetBuildTable(SceneTable::BuildTable());
}

bool Install() {
    // The local static registers the step on the first call only; later calls return the stored
    // result.
    static const bool registered = engine::GameSetup::Register(0, SetUpWorld);
    return registered;
}

} // namespace shell
