#pragma once
#include "engine/audio/AudioBackend.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Plays voices through the sound card with SDL2: stereo float at 44.1 kHz, mixed on SDL's audio thread.
// The main thread's changes go in under a short lock; gain changes ramp over one buffer so that volume
// steps and fades do not click.
class SdlAudioBackend final : public AudioBackend {
public:
    // Null with `error` set when there is no audio device (a headless box, a CI runner).
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    // Without a device: for mixing by hand (tests).
    explicit SdlAudioBackend(int sampleRate = 44100);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void StartVoice(const VoiceStart& voice) override;
    void StopVoice(VoiceId id) override;
    void SetGain(VoiceId id, float gain) override;
    void SetPitch(VoiceId id, float pitch) override;
    void SetLoop(VoiceId id, bool loop) override;
    void SetPaused(VoiceId id, bool paused) override;

    // Fills `frames` stereo frames (interleaved left, right), replacing what is there.
    void Mix(float* out, int frames);
    int sampleRate() const { return rate_; }
    std::size_t voiceCount() const;

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        double position; // in clip frames
        float gain, appliedGain;
        float pitch;
        bool loop, paused;
    };
    Voice* Find(VoiceId id);
    // Changes a voice under the lock (nothing when it is gone).
    template <class Fn> void Edit(VoiceId id, Fn&& fn);

    int rate_;
    unsigned device_ = 0;
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
};

} // namespace engine
