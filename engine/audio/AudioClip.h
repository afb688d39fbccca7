#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Sawtooth };
enum class NoiseColor { White, Pink, Brown };

// A sound: float samples in [-1, 1], interleaved by channel. Generated clips compute their samples the
// first time someone asks for them, so a game that never reaches a sound card (headless) never pays for
// them; the length is known from the start.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    // A tone with short fades at both ends (no clicks).
    static std::shared_ptr<AudioClip> Tone(std::string name, float frequency, float seconds,
                                           Waveform waveform = Waveform::Sine, float amplitude = 0.5f);
    // A tone gliding from one frequency to another.
    static std::shared_ptr<AudioClip> Sweep(std::string name, float fromFrequency, float toFrequency,
                                            float seconds, Waveform waveform = Waveform::Sine,
                                            float amplitude = 0.5f);
    // A run of equal-length tones, each faded at both ends; a frequency of 0 is a rest.
    static std::shared_ptr<AudioClip> Notes(std::string name, std::vector<float> frequencies,
                                            float noteSeconds, Waveform waveform = Waveform::Sine,
                                            float amplitude = 0.5f);
    static std::shared_ptr<AudioClip> Noise(std::string name, float seconds,
                                            NoiseColor color = NoiseColor::White, float amplitude = 0.3f,
                                            std::uint32_t seed = 1);
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> interleaved,
                                                  int channels, int frequency);

    const std::string& name() const { return name_; }
    float length() const { return static_cast<float>(sampleFrames_) / static_cast<float>(frequency_); }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Samples per channel.
    int samples() const { return sampleFrames_; }
    // The interleaved data (generated on first use; safe to call from any thread).
    const std::vector<float>& data() const;

private:
    using Generator = std::function<void(std::vector<float>& out)>;
    AudioClip(std::string name, int frames, int channels, int frequency, Generator gen);

    std::string name_;
    int sampleFrames_;
    int channels_;
    int frequency_;
    Generator generator_;
    mutable std::once_flag generated_;
    mutable std::vector<float> data_;
};

} // namespace engine
