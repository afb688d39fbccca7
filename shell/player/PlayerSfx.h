#pragma once
#include <string_view>

namespace shell::Fennick_reskin {

// The player's sound effects, by their sound names ("SfxDie", "SfxJump", ...).
void PlayPlayerSfx(std::string_view soundName);
// Whether sound effects are switched on.
bool PlayerSfxOn();

} // namespace shell::Fennick_reskin
