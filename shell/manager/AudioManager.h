#pragma once
#include "shell/game_event/SettingChangeEvent.h"
#include "shell/manager/MusicType.h"
#include "shell/manager/SoundName.h"

#include "framework/core/Singleton.h"

#include "engine/core/Object.h"

#include <map>
#include <memory>

namespace engine {
class AudioClip;
class AudioMixer;
class AudioSource;
} // namespace engine

namespace shell {

// Sound effects and the one music track, and the sound and music switches. A switch's state is its
// source's volume: nothing is saved, so every launch starts from the authored volumes.
class AudioManager : public framework::SerializedSingleton<AudioManager> {
public:
    static constexpr framework::SingletonAttribute singletonAttribute{"AudioManager", true};
    static constexpr const char* kSfxSound = "sfxSound"; // the effects group's volume in dB
    static constexpr float kSfxOffDb = -80;
    static constexpr float kSfxOnDb = 10;

    // --- authored
    std::map<SoundName, std::shared_ptr<engine::AudioClip>> sfx_sounds;
    std::map<MusicType, std::shared_ptr<engine::AudioClip>> sfx_musics;
    engine::Ref<engine::AudioSource> musicSource;
    engine::Ref<engine::AudioSource> sfxSource;
    std::shared_ptr<engine::AudioMixer> soundMixer;

    // Once over whatever plays, while effects are on and the sound has a clip.
    void PlaySfx(SoundName soundName, bool isloop = false);
    // While music is on and the music has a clip; with music off the silent source keeps its clip.
    void PlayMusic(MusicType musicType, float volume, bool isloop);
    bool IsMusicOn() const;
    bool IsSfxOn() const;
    // On goes to 0, off to 1 (not to the volume the music was asked at).
    void ToggleMusic();
    void ToggleSfx();

protected:
    void Init() override {}
    void OnEnable() override;
    void OnDisable() override;

private:
    // Every event flips its channel, whatever its value.
    void OnSettingChange(SettingChangeEvent& e);
};

} // namespace shell
