#include "shell/content/ShellTemplates.h"

#include "shell/content/HomeUi.h"
#include "shell/content/ShellPanelsUi.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/datas/BuildConstants.h"
#include "shell/manager/Pool.h"
#include "shell/player/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

namespace shell {

void RegisterShellTemplates() {
    const Fennick_reskin::Pool pool;
    engine::Templates::Register(pool.player, [](engine::GameObject& root) {
        root.name = "Player";
        root.tag = std::string(BuildConstants::Tags::Player);
        root.layer = BuildConstants::Layers::Player;
        root.AddComponent<PlayerAnimator>();
        root.AddComponent<Fennick_reskin::Player>();
    });
    engine::Templates::Register(pool.followPlayer, [](engine::GameObject& root) {
        root.name = "FollowPlayer";
        root.AddComponent<FollowPlayer>();
    });
    RegisterUiTemplates();
    RegisterShopTemplates();
}

} // namespace shell
