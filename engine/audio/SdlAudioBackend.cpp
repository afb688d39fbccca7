/*
 * Mixes the playing clips into the stereo buffer that SDL requests through a callback. Open starts
 * the audio subsystem, opens a device and gives SDL a pointer to the backend; from then on Mix
 * runs on SDL's thread while the setters run on their caller's. Both sides meet in voices_,
 * guarded by mutex_. A voice that runs out stays in the list, silent, until StopVoice removes it.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {
// The sound libraries under SDL write their own complaints straight to the terminal (ALSA prints a dozen
// lines on a machine without a sound card); SDL's error string still says what went wrong, and the game
// reports that in one line.
class QuietStderr {
public:
    // Points descriptor 2 at /dev/null for the object's lifetime and keeps a duplicate to restore
    // it from. The redirection is process-wide, so what other threads write to stderr meanwhile is
    // lost too.
    QuietStderr() {
        std::fflush(stderr);
        saved_ = dup(2);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) dup2(null, 2);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        // Flushed before the restore, so text still buffered goes to /dev/null as well.
        std::fflush(stderr);
        if (saved_ < 0) return;
        dup2(saved_, 2);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};
} // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    const QuietStderr quiet;
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024; // about 23 ms: short enough for effects, long enough not to starve
    want.callback = [](void* self, Uint8* stream, int bytes) {
        // SDL counts bytes, Mix counts frames: a stereo frame is two 4-byte floats, so 8192 bytes
        // are 1024 frames.
        static_cast<SdlAudioBackend*>(self)->Mix(reinterpret_cast<float*>(stream),
                                                  bytes / static_cast<int>(2 * sizeof(float)));
    };
    auto backend = std::make_unique<SdlAudioBackend>(AudioClip::kSampleRate);
    // The callback gets this raw pointer, so the backend has to outlive the device; the destructor
    // closes the device before the members go.
    want.userdata = backend.get();
    // With no changes allowed (the last 0), SDL converts for the hardware itself, and Mix can rely
    // on the requested format and rate.
    const SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!dev) {
        error = std::string("no audio device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    backend->device_ = dev;
    // SDL opens devices paused; callbacks start with this call.
    SDL_PauseAudioDevice(dev, 0);
    return backend;
}

SdlAudioBackend::SdlAudioBackend(int sampleRate) : rate_(sampleRate > 0 ? sampleRate : AudioClip::kSampleRate) {}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

SdlAudioBackend::Voice* SdlAudioBackend::Find(VoiceId id) {
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

void SdlAudioBackend::StartVoice(const VoiceStart& start) {
    if (!start.clip) return;
    start.clip->data(); // generate here, never on the audio thread
    // Seconds become clip frames: at 44100 Hz an offset of 0.5 starts at frame 22050. A negative
    // offset starts at 0.
    const double offset = std::max(0.f, start.offset) * start.clip->frequency();
    std::lock_guard lock(mutex_);
    // The gain is stored as both target and applied value, so a new voice starts at its level
    // instead of ramping to it.
    voices_.push_back({start.id, start.clip, offset, start.gain, start.gain, start.pitch, start.loop, false});
}

void SdlAudioBackend::StopVoice(VoiceId id) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

// `fn` runs with the mutex held, and the mutex is not recursive, so it must not call a method that
// locks again.
template <class Fn> void SdlAudioBackend::Edit(VoiceId id, Fn&& fn) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) fn(*v);
}

void SdlAudioBackend::SetGain(VoiceId id, float gain) { Edit(id, [gain](Voice& v) { v.gain = gain; }); }
void SdlAudioBackend::SetPitch(VoiceId id, float pitch) { Edit(id, [pitch](Voice& v) { v.pitch = pitch; }); }
void SdlAudioBackend::SetLoop(VoiceId id, bool loop) { Edit(id, [loop](Voice& v) { v.loop = loop; }); }
void SdlAudioBackend::SetPaused(VoiceId id, bool paused) { Edit(id, [paused](Voice& v) { v.paused = paused; }); }

std::size_t SdlAudioBackend::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void SdlAudioBackend::Mix(float* out, int frames) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.f);
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        const std::vector<float>& data = v.clip->data();
        const int channels = std::max(1, v.clip->channels());
        const auto length = static_cast<double>(v.clip->samples());
        // A paused voice keeps its position and appliedGain, so it resumes where it was and ramps
        // to a gain set meanwhile.
        if (v.paused || length <= 0 || data.empty()) continue;
        // Clip frames to move per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz output
        // moves 0.5. A negative pitch counts as 0, which holds the position.
        const double step = std::max(0.f, v.pitch) * v.clip->frequency() / rate_;
        const float g0 = v.appliedGain, g1 = v.gain;
        for (int i = 0; i < frames; ++i) {
            if (v.position >= length) {
                if (!v.loop) break; // ran out: quiet until the engine stops it
                // fmod keeps the fraction and copes with steps longer than the clip: with length
                // 100, position 250.5 becomes 50.5.
                v.position = std::fmod(v.position, length);
            }
            const auto i0 = static_cast<std::size_t>(v.position);
            // The second frame to interpolate with. After the last frame it is frame 0 for a loop,
            // which joins end to start, and otherwise the last frame again, so no read passes the
            // end.
            const std::size_t i1 = i0 + 1 < static_cast<std::size_t>(length) ? i0 + 1 : (v.loop ? 0 : i0);
            const float t = static_cast<float>(v.position - static_cast<double>(i0));
            // Going from gain 0 to 1 over 1024 frames, frame 512 gets 0.5; the target itself is
            // reached on the next buffer's first frame.
            const float g = g0 + (g1 - g0) * (static_cast<float>(i) / static_cast<float>(frames));
            // The modulo lets a mono clip feed both sides (1 % 1 is 0). Of a clip with more than
            // two channels only the first two are heard.
            const auto at = [&](std::size_t frame, int ch) { return data[frame * channels + static_cast<std::size_t>(ch % channels)]; };
            const float l = at(i0, 0) + (at(i1, 0) - at(i0, 0)) * t;
            const float r = at(i0, 1) + (at(i1, 1) - at(i0, 1)) * t;
            out[i * 2] += l * g;
            out[i * 2 + 1] += r * g;
            v.position += step;
        }
        v.appliedGain = g1;
    }
    // Many loud voices at once: keep the sum inside the range the card takes.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

} // namespace engine
