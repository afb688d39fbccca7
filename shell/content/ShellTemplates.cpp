#include "shell/content/ShellTemplates.h"

#include "shell/content/HomeUi.h"
#include "shell/content/PlayerTemplate.h"
#include "shell/content/RigTemplate.h"
#include "shell/manager/Pool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

namespace shell {

void RegisterShellTemplates() {
    const Fennick_reskin::Pool pool;
    engine::Templates::Register(pool.player, [](engine::GameObject& root) { BuildPlayer(root, false); });
    engine::Templates::Register(kPlayerPreviewTemplate,
                                [](engine::GameObject& root) { BuildPlayer(root, true); });
    RegisterRigTemplate();
    RegisterUiTemplates();
}

} // namespace shell
