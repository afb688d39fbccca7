/*
 * Holds one source's playback settings and asks the AudioSystem to start, stop, hold or move its
 * voices. The source keeps the main voice's id and a count of one-shots; the system clears or
 * lowers them when it removes a voice. Setters store the value and then call Refresh, which passes
 * it on to voices already running.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

AudioSource::AudioSource(std::shared_ptr<AudioClip> clip) : clip_(std::move(clip)) {}

void AudioSource::Refresh() {
    // Without voices there is nothing to update; Start reads the current settings anyway.
    if (mainVoice_ || oneShots_) AudioSystem::Current().Refresh(*this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    // Only the main voice stops; one-shots play on, and the new clip waits for Play.
    if (mainVoice_) AudioSystem::Current().Stop(mainVoice_);
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.f, 1.f);
    Refresh();
}

void AudioSource::SetPitch(float p) {
    pitch_ = std::clamp(p, -3.f, 3.f);
    Refresh();
}

void AudioSource::SetLoop(bool on) {
    loop_ = on;
    Refresh();
}

void AudioSource::SetMute(bool on) {
    mute_ = on;
    Refresh();
}

void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    group_ = std::move(group);
    Refresh();
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning("AudioSource on {0}: cannot {1} while it is disabled or inactive", gameObject()->name,
                      what);
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("play")) return;
    if (!clip_) {
        Debug::LogWarning("AudioSource on {0} has no clip to play", gameObject()->name);
        return;
    }
    auto& audio = AudioSystem::Current();
    if (mainVoice_) audio.Stop(mainVoice_);
    // The pause must be lifted before Start, which copies paused_ into the new voice. This also
    // releases one-shots that were held.
    if (paused_) {
        paused_ = false;
        audio.SetSourcePaused(*this, false);
    }
    mainVoice_ = audio.Start(*this, clip_, 1.f, false, 0.f);
}

void AudioSource::Stop() {
    // StopAll also resets mainVoice_ and oneShots_, as the system removes each voice.
    if (mainVoice_ || oneShots_) AudioSystem::Current().StopAll(*this);
    paused_ = false;
}

void AudioSource::Pause() {
    if (paused_) return;
    // Set even when nothing plays, so a one-shot started later begins held.
    paused_ = true;
    AudioSystem::Current().SetSourcePaused(*this, true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    AudioSystem::Current().SetSourcePaused(*this, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Debug::LogWarning("AudioSource on {0}: PlayOneShot was given no clip", gameObject()->name);
        return;
    }
    if (!CanPlay("play a one-shot")) return;
    AudioSystem::Current().Start(*this, std::move(clip), std::max(0.f, volumeScale), true, 0.f);
}

bool AudioSource::isPlaying() const {
    return !paused_ && (mainVoice_ != 0 || oneShots_ > 0);
}

float AudioSource::time() const {
    return mainVoice_ ? AudioSystem::Current().Position(mainVoice_) : 0.f;
}

void AudioSource::SetTime(float seconds) {
    // The seek gives the voice a new id and writes it to mainVoice_, so an id copied earlier no
    // longer finds it.
    if (mainVoice_) AudioSystem::Current().Seek(mainVoice_, seconds);
}

void AudioSource::InternalEnable() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::InternalDisable() {
    Stop();
}

void AudioSource::InternalDestroy() {
    Stop();
}

} // namespace engine
