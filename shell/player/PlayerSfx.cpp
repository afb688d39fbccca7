/*
 * Passes sound requests to the shared audio manager, which is looked up on every call and never
 * kept here.
 */
#include "shell/player/PlayerSfx.h"

#include "shell/manager/AudioManager.h"

namespace shell::Fennick_reskin {

void PlayPlayerSfx(SoundName soundName) {
    if (const auto audio = AudioManager::Instance()) audio->PlaySfx(soundName);
}

bool PlayerSfxOn() {
    const auto audio = AudioManager::Instance();
    return audio && audio->IsSfxOn();
}

} // namespace shell::Fennick_reskin
