#pragma once
#include "shell/manager/SoundName.h"

namespace shell::Fennick_reskin {

// The player's sound effects through the audio manager (nothing without one).
void PlayPlayerSfx(SoundName soundName);
// Whether sound effects are switched on (off without an audio manager).
bool PlayerSfxOn();

} // namespace shell::Fennick_reskin
