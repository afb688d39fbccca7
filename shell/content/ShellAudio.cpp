/*
 * Builds the audio object from the authored data in one call. Clips, mixer and sources are wired
 * up under a root that stays inactive meanwhile, and the root is switched on just before it is
 * returned.
 */
#include "shell/content/ShellAudio.h"

#include "shell/manager/AudioManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace shell {
namespace {

engine::AudioSource* Source(const char* name, engine::Transform* parent, float volume) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    auto* source = go->AddComponent<engine::AudioSource>();
    // Cleared here so that no source starts by itself when the root is activated at the end of the
    // build.
    source->playOnAwake = false;
    source->SetVolume(volume);
    return source;
}

} // namespace

AudioManager* BuildAudioManager(const AudioData& data) {
    auto* go = engine::GameObject::Create("AudioManager");
    // Stays off until every field is set, so activation never meets a manager with missing clips
    // or sources.
    go->SetActive(false);
    auto* audio = go->AddComponent<AudioManager>();
    for (const auto& [name, recipe] : data.sfx)
        audio->sfx_sounds[name] = recipe.MakeClip(std::string(EnumName(name)));
    for (const auto& [name, recipe] : data.music)
        audio->sfx_musics[name] = recipe.MakeClip(std::string(EnumName(name)));

    audio->soundMixer = engine::AudioMixer::Create("SoundMixer");
    const auto sfxGroup = audio->soundMixer->AddGroup("Sfx");
    audio->soundMixer->SetGroupVolume(*sfxGroup, data.sfxSoundDb);
    audio->soundMixer->ExposeVolume(AudioManager::kSfxSound, sfxGroup);

    audio->musicSource = Source("musicSource", go->transform(), data.musicStartVolume);
    engine::AudioSource* sfx = Source("sfxSource", go->transform(), data.sfxStartVolume);
    // Only the effects source goes through the exposed group; the music source is given no group.
    sfx->SetOutputAudioMixerGroup(sfxGroup);
    audio->sfxSource = sfx;
    go->SetActive(true);
    return audio;
}

} // namespace shell
