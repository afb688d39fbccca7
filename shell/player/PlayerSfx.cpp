#include "shell/player/PlayerSfx.h"

#include "engine/core/Log.h"

namespace shell::Fennick_reskin {

void PlayPlayerSfx(std::string_view soundName) {
    engine::Debug::Log("PlaySfx {0}", soundName);
}

bool PlayerSfxOn() {
    return true;
}

} // namespace shell::Fennick_reskin
