#pragma once
#include "engine/audio/AudioBackend.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Plays nothing and remembers everything: each voice with its clip, settings and the frames it started
// and stopped on. The backend of headless runs and tests.
class NullAudioBackend final : public AudioBackend {
public:
    struct Voice {
        VoiceId id = 0;
        std::string clip;
        float clipLength = 0;
        float offset = 0;
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
        int startFrame = 0;
        int stopFrame = -1; // -1 while it plays
        bool playing() const { return stopFrame < 0; }
    };

    void StartVoice(const VoiceStart& voice) override;
    void StopVoice(VoiceId id) override;
    void SetGain(VoiceId id, float gain) override;
    void SetPitch(VoiceId id, float pitch) override;
    void SetLoop(VoiceId id, bool loop) override;
    void SetPaused(VoiceId id, bool paused) override;

    // Every voice ever started, oldest first.
    const std::vector<Voice>& voices() const { return voices_; }
    // The voices playing now.
    std::vector<Voice> Playing() const;
    int CountStarted(std::string_view clipName) const;
    const Voice* Find(VoiceId id) const;

private:
    Voice* Live(VoiceId id);
    std::vector<Voice> voices_;
};

} // namespace engine
