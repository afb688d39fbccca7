/*
 * Builds sounds as float sample buffers, either synthesised or taken from given samples. Each
 * factory works out the frame count at once and wraps the sample work in a generator, which data()
 * runs on its first call and then caches. Tone is a Sweep with equal ends; Sweep and Notes step a
 * phase through Wave, while Noise filters random numbers. The synthesised clips are mono at
 * kSampleRate and pass through Fade.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace engine {
namespace {

constexpr float kFadeSeconds = 0.005f;

// Rounds to the nearest frame, so 0.5 seconds gives 22050; a negative duration gives 0.
int FramesFor(float seconds) {
    return std::max(0, static_cast<int>(std::lround(seconds * AudioClip::kSampleRate)));
}

// Subtracting the floor wraps the phase into one cycle, so -0.25 reads as 0.75. The triangle
// starts at -1, crosses 0 at a quarter cycle and peaks at 1 halfway.
float Wave(Waveform w, double phase) { // phase in cycles
    const double p = phase - std::floor(phase);
    switch (w) {
    case Waveform::Sine:
        return static_cast<float>(std::sin(2 * std::numbers::pi * p));
    case Waveform::Square:
        return p < 0.5 ? 1.f : -1.f;
    case Waveform::Triangle:
        return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Waveform::Sawtooth:
        return static_cast<float>(2 * p - 1);
    }
    return 0;
}

// Linear fade in and out over a few milliseconds.
void Fade(std::vector<float>& s) {
    const int n = static_cast<int>(s.size());
    // Half the buffer is the limit so that the two ramps cannot overlap. A long buffer gets 220
    // samples per ramp, with gains from 0 up to 219/220.
    const int fade = std::min(n / 2, static_cast<int>(kFadeSeconds * AudioClip::kSampleRate));
    for (int i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        s[i] *= g;
        s[n - 1 - i] *= g;
    }
}

} // namespace

// Raising channels and frequency to at least 1 keeps length() from dividing by zero.
AudioClip::AudioClip(std::string name, int frames, int channels, int frequency, Generator gen)
    : name_(std::move(name)), sampleFrames_(frames), channels_(std::max(1, channels)),
      frequency_(std::max(1, frequency)), generator_(std::move(gen)) {}

const std::vector<float>& AudioClip::data() const {
    std::call_once(generated_, [this] {
        if (generator_) generator_(data_);
        // Pads with silence or cuts, so the buffer matches samples() times channels() whatever the
        // generator wrote. The cast makes the product a size_t rather than an int.
        data_.resize(static_cast<std::size_t>(sampleFrames_) * channels_);
    });
    return data_;
}

std::shared_ptr<AudioClip> AudioClip::Tone(std::string name, float frequency, float seconds,
                                           Waveform waveform, float amplitude) {
    return Sweep(std::move(name), frequency, frequency, seconds, waveform, amplitude);
}

std::shared_ptr<AudioClip> AudioClip::Sweep(std::string name, float from, float to, float seconds,
                                            Waveform waveform, float amplitude) {
    const int frames = FramesFor(seconds);
    auto gen = [=](std::vector<float>& out) {
        out.resize(frames);
        double phase = 0;
        for (int i = 0; i < frames; ++i) {
            // Runs from 0 at the first frame to 1 at the last; a single frame would otherwise
            // divide by zero.
            const double t = frames > 1 ? static_cast<double>(i) / (frames - 1) : 0;
            out[i] = amplitude * Wave(waveform, phase);
            // Adding up the phase keeps the wave continuous while the frequency glides. At a
            // steady 441 Hz each frame adds 0.01, so a cycle takes 100 frames.
            phase += (from + (to - from) * t) / kSampleRate;
        }
        Fade(out);
    };
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), frames, 1, kSampleRate, gen));
}

std::shared_ptr<AudioClip> AudioClip::Notes(std::string name, std::vector<float> frequencies,
                                            float noteSeconds, Waveform waveform, float amplitude) {
    const int perNote = FramesFor(noteSeconds);
    // The size has to be read before the capture below moves the vector away.
    const int frames = perNote * static_cast<int>(frequencies.size());
    auto gen = [=, frequencies = std::move(frequencies)](std::vector<float>& out) {
        out.assign(frames, 0.f);
        std::vector<float> note(perNote);
        for (std::size_t n = 0; n < frequencies.size(); ++n) {
            // A rest keeps the zeros from assign but still takes up its slot: with 4410 frames per
            // note, the third note starts at frame 8820 either way.
            if (frequencies[n] <= 0) continue;
            double phase = 0;
            for (int i = 0; i < perNote; ++i) {
                note[i] = amplitude * Wave(waveform, phase);
                phase += frequencies[n] / kSampleRate;
            }
            Fade(note);
            std::copy(note.begin(), note.end(), out.begin() + static_cast<std::ptrdiff_t>(n) * perNote);
        }
    };
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), frames, 1, kSampleRate, gen));
}

std::shared_ptr<AudioClip> AudioClip::Noise(std::string name, float seconds, NoiseColor color,
                                            float amplitude, std::uint32_t seed) {
    const int frames = FramesFor(seconds);
    auto gen = [=](std::vector<float>& out) {
        out.resize(frames);
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> white(-1.f, 1.f);
        float b0 = 0, b1 = 0, b2 = 0, brown = 0;
        for (int i = 0; i < frames; ++i) {
            const float w = white(rng);
            float v = w;
            if (color == NoiseColor::Pink) {
                // A three-pole approximation of a -3 dB/octave slope.
                b0 = 0.99765f * b0 + w * 0.0990460f;
                b1 = 0.96300f * b1 + w * 0.2965164f;
                b2 = 0.57000f * b2 + w * 1.0526913f;
                v = (b0 + b1 + b2 + w * 0.1848f) * 0.25f;
            } else if (color == NoiseColor::Brown) {
                // A running sum of small steps; the 0.998 factor pulls it back towards zero so it
                // does not drift. It stays within 0.998, and the tripled value is clamped again
                // below.
                brown = std::clamp(brown + w * 0.02f, -1.f, 1.f) * 0.998f;
                v = brown * 3.f;
            }
            out[i] = amplitude * std::clamp(v, -1.f, 1.f);
        }
        Fade(out);
    };
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), frames, 1, kSampleRate, gen));
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> interleaved,
                                                  int channels, int frequency) {
    channels = std::max(1, channels);
    // Whole frames only: 7 samples in 2 channels make 3 frames, and data() drops the seventh
    // sample.
    const int frames = static_cast<int>(interleaved.size() / channels);
    auto data = std::make_shared<std::vector<float>>(std::move(interleaved));
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), frames, channels, frequency,
                                                    [data](std::vector<float>& out) { out = *data; }));
}

} // namespace engine
