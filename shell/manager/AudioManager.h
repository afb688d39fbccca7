#pragma once
#include "shell/manager/MusicType.h"

#include "framework/core/Singleton.h"

#include <optional>

namespace shell {

// Sound effects and the one music track. So far it keeps the music that was asked for (no clips are
// authored yet, so nothing sounds); the sources, clips and switches come with the audio work.
class AudioManager : public framework::SerializedSingleton<AudioManager> {
public:
    static constexpr framework::SingletonAttribute singletonAttribute{"AudioManager", true};

    void PlayMusic(MusicType musicType, float volume, bool isloop);

    // The music last asked for, with its volume and loop flag.
    struct MusicRequest {
        MusicType music;
        float volume;
        bool loop;
    };
    std::optional<MusicRequest> playingMusic;

protected:
    void Init() override {}
};

} // namespace shell
