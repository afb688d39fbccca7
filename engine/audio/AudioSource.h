#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>

namespace engine {

// Plays clips. The main clip (Play, Stop, Pause, loop) is one voice; each PlayOneShot is a voice of its
// own that overlaps whatever plays. With playOnAwake the clip starts whenever the source comes alive
// (added active, or its object activated); disabling, deactivating or destroying it stops every voice.
// Sounds run in real time: the time scale does not slow them.
class AudioSource : public SwitchableComponent {
public:
    explicit AudioSource(std::shared_ptr<AudioClip> clip = nullptr);

    bool playOnAwake = true;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A different clip stops the main voice.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float v); // clamped to [0, 1]
    float pitch() const { return pitch_; }
    void SetPitch(float p); // clamped to [-3, 3]; the speed is its size, the sign is ignored
    bool loop() const { return loop_; }
    void SetLoop(bool on);
    bool mute() const { return mute_; }
    void SetMute(bool on);
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return group_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);

    // Starts the clip from its beginning (restarting it if it plays).
    void Play();
    // Stops the main clip and every one-shot.
    void Stop();
    // Holds every voice of the source, one-shots started meanwhile too, until UnPause, Play or Stop.
    void Pause();
    void UnPause();
    // Plays `clip` once over whatever plays, at volume × volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.f);

    // The main clip or a one-shot is sounding (a paused source is not playing).
    bool isPlaying() const;
    // Seconds into the main clip (0 when it does not play).
    float time() const;
    void SetTime(float seconds);

protected:
    void InternalEnable() override;
    void InternalDisable() override;
    void InternalDestroy() override;

private:
    friend class AudioSystem;
    bool CanPlay(const char* what) const;
    void Refresh();

    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> group_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool paused_ = false;
    std::uint32_t mainVoice_ = 0;
    int oneShots_ = 0;
};

} // namespace engine
