#include "engine/audio/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace {
float Peak(const std::vector<float>& buf) {
    float p = 0;
    for (float s : buf) p = std::max(p, std::fabs(s));
    return p;
}

// A mono clip whose samples count up, so positions can be read back from the mix.
std::shared_ptr<AudioClip> Ramp(int frames) {
    std::vector<float> s(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) s[static_cast<std::size_t>(i)] = static_cast<float>(i) / frames;
    return AudioClip::FromSamples("ramp", std::move(s), 1, 44100);
}
} // namespace

TEST(SdlAudioBackendTest, MixesVoicesAtTheirGainPitchAndLoop) {
    SdlAudioBackend b(44100);
    std::vector<float> buf(2 * 512);
    b.StartVoice({1, AudioClip::Tone("beep", 440, 1.f, Waveform::Square, 0.5f), 0.f, 0.5f, 1.f, false});
    b.Mix(buf.data(), 512);
    b.Mix(buf.data(), 512); // the gain ramp has settled
    EXPECT_NEAR(Peak(buf), 0.25f, 0.01f);
    EXPECT_EQ(buf[0], buf[1]); // mono plays on both sides

    b.SetPaused(1, true);
    b.Mix(buf.data(), 512);
    EXPECT_EQ(Peak(buf), 0.f);
    b.StopVoice(1);
    EXPECT_EQ(b.voiceCount(), 0u);

    // Double pitch reads the clip twice as fast; a looping voice wraps, a plain one goes quiet at the end.
    b.StartVoice({2, Ramp(100), 0.f, 1.f, 2.f, true});
    b.Mix(buf.data(), 60);
    EXPECT_NEAR(buf[2 * 10], 0.2f, 1e-4f);   // frame 10 -> sample 20
    EXPECT_NEAR(buf[2 * 55], 0.1f, 1e-4f);   // sample 110 wrapped to 10
    b.StopVoice(2);
    b.StartVoice({3, Ramp(100), 0.f, 1.f, 1.f, false});
    b.Mix(buf.data(), 200);
    EXPECT_GT(buf[2 * 99], 0.9f);
    EXPECT_EQ(buf[2 * 150], 0.f);
    EXPECT_EQ(b.voiceCount(), 1u); // the engine, not the backend, ends voices
}

TEST(SdlAudioBackendTest, GainChangesRampAndTheSumStaysInRange) {
    SdlAudioBackend b(44100);
    std::vector<float> buf(2 * 256);
    auto loud = AudioClip::FromSamples("dc", std::vector<float>(44100, 0.8f), 1, 44100);
    b.StartVoice({1, loud, 0.f, 1.f, 1.f, true});
    b.Mix(buf.data(), 256);
    b.SetGain(1, 0.f);
    b.Mix(buf.data(), 256);
    EXPECT_NEAR(buf[0], 0.8f, 1e-3f);  // starts where it was...
    EXPECT_LT(buf[2 * 255], 0.01f);    // ...and fades down within the buffer
    b.SetGain(1, 1.f);
    b.StartVoice({2, loud, 0.f, 1.f, 1.f, true});
    b.Mix(buf.data(), 256);
    b.Mix(buf.data(), 256);
    EXPECT_FLOAT_EQ(Peak(buf), 1.f); // 1.6 clipped
}
