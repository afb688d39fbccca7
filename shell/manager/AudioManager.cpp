#include "shell/manager/AudioManager.h"

#include "engine/core/Log.h"

namespace shell {

void AudioManager::PlayMusic(MusicType musicType, float volume, bool isloop) {
    playingMusic = MusicRequest{musicType, volume, isloop};
    engine::Debug::Log("AudioManager.PlayMusic {0}: no music clips are authored yet", EnumName(musicType));
}

} // namespace shell
