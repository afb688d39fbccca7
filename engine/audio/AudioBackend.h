#pragma once
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>

namespace engine {

// What turns voices into sound. The engine owns the timing: it decides when a voice starts, where in its
// clip, and when it ends (by the clip's length, the pitch and the frame clock), and tells the backend.
// A backend only renders what it is told; it never ends a voice on its own account (a voice that runs
// out of samples before the engine stops it just goes quiet, or wraps when it loops).
//
// Every call comes from the main thread, between frames' work; a backend with its own audio thread
// hands the changes over itself. Voice ids are never reused during a backend's life.
class AudioBackend {
public:
    using VoiceId = std::uint32_t;

    struct VoiceStart {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        float offset = 0; // seconds into the clip
        float gain = 1;   // final linear gain (see SetGain)
        float pitch = 1;  // playback rate; 1 is the clip's own speed
        bool loop = false;
    };

    virtual ~AudioBackend() = default;
    virtual void StartVoice(const VoiceStart& voice) = 0;
    virtual void StopVoice(VoiceId id) = 0;
    // The product of the source's volume, the one-shot scale, the mixer groups and the listener volume;
    // 0 when muted or when no listener is active.
    virtual void SetGain(VoiceId id, float gain) = 0;
    virtual void SetPitch(VoiceId id, float pitch) = 0;
    virtual void SetLoop(VoiceId id, bool loop) = 0;
    virtual void SetPaused(VoiceId id, bool paused) = 0;
};

} // namespace engine
