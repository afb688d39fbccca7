/*
 * Tracks every playing voice and mirrors it to an audio backend. Start creates a voice from a
 * source's settings, and Advance, hooked into each frame, moves positions on, removes finished
 * voices and sends changed settings through Sync. Positions are computed here from elapsed time,
 * not read from the backend, which is what lets SetBackend and Seek restart a voice where it
 * should be. Remove is the one place voices leave the list, and it keeps the source's own
 * bookkeeping in step.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSystem::AudioSystem(World& world) : world_(world), backend_(std::make_unique<NullAudioBackend>()) {
    hook_ = world.AddHook(FramePhase::EarlyUpdate, 100, [this] { Advance(); });
}

AudioSystem::~AudioSystem() {
    // The hook captures this, so it is removed before the system goes away.
    world_.RemoveHook(hook_);
    for (const Voice& v : voices_)
        backend_->StopVoice(v.id);
}

AudioSystem& AudioSystem::Current() {
    return World::Current().Get<AudioSystem>();
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) return;
    // The old backend has to stop its voices before it is replaced. The ids stay the same in the
    // new one, so sources need no update.
    for (const Voice& v : voices_)
        backend_->StopVoice(v.id);
    backend_ = std::move(backend);
    for (const Voice& v : voices_) {
        backend_->StartVoice({v.id, v.clip, static_cast<float>(v.position), v.gain, v.pitch, v.loop});
        if (v.paused || paused_) backend_->SetPaused(v.id, true);
    }
}

NullAudioBackend* AudioSystem::nullBackend() {
    return dynamic_cast<NullAudioBackend*>(backend_.get());
}

// Running voices pick this up at the next Advance, when Sync recomputes their gain.
void AudioSystem::SetListenerVolume(float v) {
    listenerVolume_ = std::clamp(v, 0.f, 1.f);
}

void AudioSystem::SetPaused(bool p) {
    if (paused_ == p) return;
    paused_ = p;
    for (const Voice& v : voices_)
        if (!v.paused) backend_->SetPaused(v.id, p);
}

int AudioSystem::Index(VoiceId id) const {
    for (std::size_t i = 0; i < voices_.size(); ++i)
        if (voices_[i].id == id) return static_cast<int>(i);
    return -1;
}

float AudioSystem::GainOf(const Voice& v, const AudioSource& s) const {
    // No listener means zero gain, not a stopped voice: positions still move on, and sound returns
    // once a listener is active.
    if (s.mute() || listeners_ == 0) return 0.f;
    const float group = s.outputAudioMixerGroup() ? s.outputAudioMixerGroup()->linearGain() : 1.f;
    return s.volume() * v.volumeScale * group * listenerVolume_;
}

AudioSystem::VoiceId AudioSystem::Start(AudioSource& source, std::shared_ptr<const AudioClip> clip,
                                        float volumeScale, bool oneShot, float offset) {
    Voice v;
    v.id = nextId_++;
    v.source = Ref<AudioSource>(&source);
    v.clip = std::move(clip);
    v.position = std::max(0.f, offset);
    v.volumeScale = volumeScale;
    v.oneShot = oneShot;
    v.paused = source.paused_;
    v.pitch = std::abs(source.pitch());
    v.loop = !oneShot && source.loop();
    // Needs the source's settings and v.volumeScale, so it follows them. A volume of 0.5, a scale
    // of 0.5 and a group gain of 0.1 give 0.025 at full listener volume.
    v.gain = GainOf(v, source);
    backend_->StartVoice({v.id, v.clip, static_cast<float>(v.position), v.gain, v.pitch, v.loop});
    if (paused_ || v.paused) backend_->SetPaused(v.id, true);
    if (oneShot) {
        ++source.oneShots_;
        // Drops the oldest record at the limit, so the log never exceeds 32 entries.
        if (recentOneShots_.size() == kRecentOneShots) recentOneShots_.pop_front();
        recentOneShots_.push_back({v.clip ? v.clip->name() : std::string{}, world_.time().frameCount});
    }
    voices_.push_back(std::move(v));
    WarnAboutListeners();
    // Read from the list because v has been moved from. Play stores this id as mainVoice_.
    return voices_.back().id;
}

void AudioSystem::Remove(std::size_t index) {
    Voice& v = voices_[index];
    backend_->StopVoice(v.id);
    if (AudioSource* s = v.source.get()) {
        if (v.oneShot)
            --s->oneShots_;
        else if (s->mainVoice_ == v.id)
            s->mainVoice_ = 0;
    }
    // Fills the gap with the last voice instead of shifting the rest, so order is not kept and
    // indexes can change. Skipped for the last voice, which would be moved onto itself.
    if (index + 1 != voices_.size()) voices_[index] = std::move(voices_.back());
    voices_.pop_back();
}

void AudioSystem::Stop(VoiceId id) {
    if (const int i = Index(id); i >= 0) Remove(static_cast<std::size_t>(i));
}

void AudioSystem::StopAll(const AudioSource& source) {
    // Going backwards, the voice that Remove moves into slot i has already been checked.
    for (std::size_t i = voices_.size(); i-- > 0;)
        if (voices_[i].source.get() == &source) Remove(i);
}

void AudioSystem::SetSourcePaused(const AudioSource& source, bool paused) {
    for (Voice& v : voices_)
        if (v.source.get() == &source && v.paused != paused) {
            v.paused = paused;
            // Under a global pause the backend already holds the voice; the stored flag takes
            // effect when SetPaused lifts it.
            if (!paused_) backend_->SetPaused(v.id, paused);
        }
}

// Compares with the values last sent, so the backend is called just for what changed.
void AudioSystem::Sync(Voice& v, const AudioSource& s) {
    const float gain = GainOf(v, s);
    if (gain != v.gain) {
        v.gain = gain;
        backend_->SetGain(v.id, gain);
    }
    const float pitch = std::abs(s.pitch());
    if (pitch != v.pitch) {
        v.pitch = pitch;
        backend_->SetPitch(v.id, pitch);
    }
    const bool loop = !v.oneShot && s.loop();
    if (loop != v.loop) {
        v.loop = loop;
        backend_->SetLoop(v.id, loop);
    }
}

void AudioSystem::Refresh(const AudioSource& source) {
    for (Voice& v : voices_)
        if (v.source.get() == &source) Sync(v, source);
}

float AudioSystem::Position(VoiceId id) const {
    const int i = Index(id);
    return i < 0 ? 0.f : static_cast<float>(voices_[static_cast<std::size_t>(i)].position);
}

void AudioSystem::Seek(VoiceId id, float seconds) {
    const int i = Index(id);
    if (i < 0) return;
    Voice& v = voices_[static_cast<std::size_t>(i)];
    v.position = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(v.clip->length()));
    // Backends only learn positions at a start, so a seek restarts the voice there.
    backend_->StopVoice(v.id);
    // The restarted voice gets a fresh id, and the source's mainVoice_ must follow or its later
    // calls would not find the voice.
    v.id = nextId_++;
    if (AudioSource* s = v.source.get(); s && !v.oneShot) s->mainVoice_ = v.id;
    backend_->StartVoice({v.id, v.clip, static_cast<float>(v.position), v.gain, v.pitch, v.loop});
    if (v.paused || paused_) backend_->SetPaused(v.id, true);
}

void AudioSystem::WarnAboutListeners() {
    // 0: fine, 1: sounds but nobody listens, 2: several listeners. Said once per change of state.
    const int state = listeners_ > 1 ? 2 : (listeners_ == 0 && !voices_.empty() ? 1 : 0);
    if (state == listenerWarning_) return;
    listenerWarning_ = state;
    if (state == 2) Debug::LogWarning("{0} audio listeners are active; exactly one is expected", listeners_);
    if (state == 1) Debug::LogWarning("No audio listener is active; sounds play silently");
}

void AudioSystem::Advance() {
    // Comes before the empty check so that the warning state also updates when no voices are left.
    WarnAboutListeners();
    if (voices_.empty()) return;
    // A global pause gives zero elapsed time, yet the loop still runs to drop voices without a
    // source and sync gains.
    const double dt = paused_ ? 0.0 : world_.time().unscaledDeltaTime;
    for (std::size_t i = voices_.size(); i-- > 0;) {
        Voice& v = voices_[i];
        AudioSource* s = v.source.get();
        if (!s) {
            Remove(i);
            continue;
        }
        // At pitch 2, a frame of 0.016 seconds moves the voice 0.032 seconds through its clip.
        if (!v.paused) v.position += dt * v.pitch;
        const double length = v.clip->length();
        if (v.position + 1e-9 >= length) {
            // An empty clip ends even when looping, which also keeps fmod from dividing by zero.
            if (!v.loop || length <= 0) {
                Remove(i);
                continue;
            }
            // Keeps the overshoot: position 2.5 in a 1-second loop becomes 0.5.
            v.position = std::fmod(v.position, length);
        }
        // Mixer and listener changes reach the voices here.
        Sync(v, *s);
    }
}

} // namespace engine
