#pragma once
#include "engine/audio/AudioBackend.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioSource;
class NullAudioBackend;

// The World's voices: every sound an AudioSource plays, with its position in its clip. Each frame it
// moves the voices on by the real time that passed (audio ignores the time scale), ends those that ran
// out and brings the backend's gains up to date. Starts with the null backend; the window installs a
// real one.
class AudioSystem final : public WorldSystem {
public:
    using VoiceId = AudioBackend::VoiceId;

    explicit AudioSystem(World& world);
    ~AudioSystem() override;
    static AudioSystem& Current();

    AudioBackend& backend() { return *backend_; }
    // Voices that are playing carry on in the new backend from where they are.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    // The backend as the null one, or null when another is installed.
    NullAudioBackend* nullBackend();

    // The listener's global volume and pause (AudioListener's statics land here).
    float listenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float v);
    bool paused() const { return paused_; }
    void SetPaused(bool p);
    int activeListeners() const { return listeners_; }
    std::size_t voiceCount() const { return voices_.size(); }

    // The latest one-shots started (clip name and frame), oldest first, for state dumps.
    struct OneShotRecord {
        std::string clip;
        int frame = 0;
    };
    static constexpr std::size_t kRecentOneShots = 32;
    const std::deque<OneShotRecord>& recentOneShots() const { return recentOneShots_; }

    // --- for AudioSource and AudioListener ---
    VoiceId Start(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale, bool oneShot,
                  float offset);
    void Stop(VoiceId id);
    void StopAll(const AudioSource& source);
    void SetSourcePaused(const AudioSource& source, bool paused);
    // Pushes a source's volume, pitch, loop and mute to its voices now.
    void Refresh(const AudioSource& source);
    bool Alive(VoiceId id) const { return Index(id) >= 0; }
    float Position(VoiceId id) const;
    void Seek(VoiceId id, float seconds);
    void ListenerChanged(int delta) { listeners_ += delta; }

private:
    struct Voice {
        VoiceId id = 0;
        Ref<AudioSource> source;
        std::shared_ptr<const AudioClip> clip;
        double position = 0; // seconds into the clip
        float volumeScale = 1;
        bool oneShot = false;
        bool paused = false;
        float gain = 0;
        float pitch = 1;
        bool loop = false;
    };

    void Advance();
    void Sync(Voice& v, const AudioSource& s);
    float GainOf(const Voice& v, const AudioSource& s) const;
    void Remove(std::size_t index);
    int Index(VoiceId id) const;
    void WarnAboutListeners();

    World& world_;
    int hook_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
    std::deque<OneShotRecord> recentOneShots_;
    VoiceId nextId_ = 1;
    int listeners_ = 0;
    int listenerWarning_ = 0;
    float listenerVolume_ = 1;
    bool paused_ = false;
};

} // namespace engine
