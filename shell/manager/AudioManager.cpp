/*
 * Plays effects and music through two sources and flips one channel for each sound or music
 * settings event. A channel counts as on while its source exists and its volume is above a small
 * threshold, and both play methods check this before touching the source. The listener is added on
 * enable and removed on disable, so a disabled manager does not react to settings events.
 */
#include "shell/manager/AudioManager.h"

#include "framework/core/EventManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace shell {
namespace {

constexpr float kOnThreshold = 0.01f;

template <class Map, class Key> std::shared_ptr<engine::AudioClip> ClipOf(const Map& clips, Key key) {
    const auto it = clips.find(key);
    return it == clips.end() ? nullptr : it->second;
}

} // namespace

void AudioManager::OnEnable() {
    framework::EventManager::Instance().AddListener(this, &AudioManager::OnSettingChange);
}

void AudioManager::OnDisable() {
    framework::EventManager::Instance().RemoveListener(this, &AudioManager::OnSettingChange);
}

void AudioManager::OnSettingChange(SettingChangeEvent& e) {
    if (e.settingType == SettingType::Sound)
        ToggleSfx();
    else if (e.settingType == SettingType::Music)
        ToggleMusic();
}

void AudioManager::PlaySfx(SoundName soundName, bool isloop) {
    const auto clip = ClipOf(sfx_sounds, soundName);
    if (!clip || !IsSfxOn()) return;
    sfxSource->SetLoop(isloop);
    sfxSource->PlayOneShot(clip);
}

void AudioManager::PlayMusic(MusicType musicType, float volume, bool isloop) {
    const auto clip = ClipOf(sfx_musics, musicType);
    if (!clip || !IsMusicOn()) return;
    musicSource->SetClip(clip);
    // The volume is also the switch: a value of 0.01 or less makes IsMusicOn false from here on,
    // until ToggleMusic sets 1.
    musicSource->SetVolume(volume);
    musicSource->SetLoop(isloop);
    musicSource->Play();
}

bool AudioManager::IsMusicOn() const {
    return musicSource && musicSource->volume() > kOnThreshold;
}

bool AudioManager::IsSfxOn() const {
    return sfxSource && sfxSource->volume() > kOnThreshold;
}

void AudioManager::ToggleMusic() {
    if (musicSource) musicSource->SetVolume(IsMusicOn() ? 0.f : 1.f);
}

void AudioManager::ToggleSfx() {
    if (!sfxSource) return;
    sfxSource->SetVolume(IsSfxOn() ? 0.f : 1.f);
    // Follows the volume set just above: from 1 the source goes to 0 and the group to -80 dB, from
    // 0 to 1 and 10 dB.
    if (soundMixer) soundMixer->SetFloat(kSfxSound, sfxSource->volume() == 0.f ? kSfxOffDb : kSfxOnDb);
}

} // namespace shell
